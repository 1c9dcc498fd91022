/*
 * Draws the player's battle points from two triggers: the profile's change event, which can also
 * play the gain effect, and a one-second tick that runs regeneration and then redraws. Both end in
 * UpdateBP, which reads the count from the profile and keeps no copy.
 */
#include "game/battle/BPBar.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "game/core/Main.h"
#include "game/profile/UserData.h"

BPBar::BPBar() {
    UserData::m_BPChanged.subscribe(*this, [this](const ProfileChange& change) { UpdateBP(change.gain); });
}

void BPBar::UpdateBP(bool flag) {
    // The bar has five slots; a stored count above them shows full until regeneration lowers it.
    const int bp = Main::m_UserData ? std::min(int{Main::m_UserData->m_CurBP}, UserData::kMaxBP) : 0;
    if (m_CurBPSprite) {
        m_CurBPSprite->gameObject().setActive(bp > 0);
        if (bp > 0) m_CurBPSprite->setSpriteName("slot_on" + std::to_string(bp));
    }
    if (!flag || !m_GetBPEffect) return;
    engine::Vec3 p = m_GetBPEffect->localPosition();
    // The x offset grows with the count: 3 points give 3 * 15.5 = 46.5, while y and z stay as laid
    // out.
    m_GetBPEffect->setLocalPosition({static_cast<float>(bp) * kSlotStep, p.y, p.z});
    // Re-trigger: switching the effect off and on restarts it.
    m_GetBPEffect->setActive(false);
    m_GetBPEffect->setActive(true);
}

void BPBar::UpdateGauge() {
    if (!Main::m_UserData) return;
    const std::optional<float> fraction = Main::m_UserData->RegenerateBattlePoint();
    // No fraction is shown as a full gauge.
    if (m_BPGauge) m_BPGauge->setValue(fraction.value_or(1.f));
    UpdateBP(false);
}

void BPBar::Start() {
    UpdateBP(false);
}

void BPBar::Update() {
    m_fUpdateTime -= engine::Engine::current().time().deltaTime;
    if (m_fUpdateTime > 0) return;
    // Restarting from a full second means a long frame causes one refresh, not several.
    m_fUpdateTime = 1.f;
    UpdateGauge();
}
