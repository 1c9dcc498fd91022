/*
 * Slides a panel between a remembered resting y and an off-screen y. Show and Hide both begin by
 * cancelling the panel's tweens, so whichever was called last decides the outcome.
 */
#include "game/ui/VerticalShowManager.h"

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "game/ui/UiTweens.h"

namespace {
constexpr float kHideSeconds = 0.5f;
// At 0.3 s the hide is 60% through its time, and OutQuart has by then covered about 97% of the way
// (1 - 0.4^4).
constexpr float kDeactivateAfter = 0.3f;
}  // namespace

void VerticalShowManager::Show() {
    engine::GameObject& panel = gameObject();
    if (!isInit) {
        isInit = true;
        engine::Vec3 p = panel.localPosition();
        m_fOffsetY = p.y;
        panel.setLocalPosition({p.x, offscreenY_, p.z});
    }
    auto& tweens = engine::Engine::current().tweens();
    // This also withdraws a deactivation still pending from Hide, which would otherwise switch the
    // reopened panel off.
    tweens.cancelAll(panel);
    tweens.moveLocalY(panel, m_fOffsetY, showSeconds_).ease(engine::Ease::OutQuart);
    panel.setActive(true);
}

void VerticalShowManager::Hide() {
    engine::GameObject& panel = gameObject();
    auto& tweens = engine::Engine::current().tweens();
    // A show still sliding would fight the hide's slide.
    tweens.cancelAll(panel);
    tweens.moveLocalY(panel, offscreenY_, kHideSeconds).ease(engine::Ease::OutQuart);
    game::ui::deactivateLater(panel, kDeactivateAfter);
}
