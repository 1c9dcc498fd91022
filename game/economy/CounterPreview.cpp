/*
 * Opens the currency counter found on the given window root, then lets the tween manager add a
 * fixed gain to the profile a moment later. Both entry points share the delayed step and differ in
 * the counter type and the profile call they hand over.
 */
#include "game/economy/CounterPreview.h"

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "game/core/Main.h"
#include "game/economy/JewelWindow.h"
#include "game/economy/PointWindow.h"
#include "game/profile/UserData.h"

namespace {
constexpr int kPreviewPointGain = 350;
constexpr int kPreviewJewelGain = 10;
// After the login reply has filled the profile, which would otherwise replace the gain.
constexpr float kGainDelay = 0.5f;

template <class Gain>
void GainLater(engine::GameObject& windowRoot, Gain gain) {
    engine::Engine::current().tweens().delayedCall(
        kGainDelay,
        [gain] {
            // The profile is looked up when the delay ends, not when it is scheduled, so a missing
            // one at that moment just skips the gain.
            if (Main::m_UserData) gain(*Main::m_UserData);
        },
        &windowRoot);
}
}  // namespace

void CounterPreview::ShowPoints(engine::GameObject& windowRoot) {
    auto* counter = windowRoot.getComponent<PointWindow>();
    if (!counter) return;
    counter->OpenWindow();
    GainLater(windowRoot, [](UserData& user) { user.AddPoint(kPreviewPointGain); });
}

void CounterPreview::ShowJewels(engine::GameObject& windowRoot) {
    auto* counter = windowRoot.getComponent<JewelWindow>();
    if (!counter) return;
    counter->OpenWindow();
    GainLater(windowRoot, [](UserData& user) { user.AddJewel(kPreviewJewelGain); });
}
