/*
 * Displays one damage value and is made to be used again and again. A round starts with
 * initialize, which clears what the last use left and marks the number as taken, goes on with
 * Rise, and ends with Disable, which frees it. The object itself carries the fade and the sideways
 * shift, while m_Body carries the pop and the rise, so the two sets of animations are cancelled
 * separately.
 */
#include "game/battle/DamageText.h"

#include <algorithm>
#include <string>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "game/ui/UiTweens.h"

void DamageText::initialize(int value, bool isCritical, const std::vector<std::string>& digitSprites,
                            engine::Color tint) {
    const std::string digits = std::to_string(std::clamp(value, 0, kMaxValue));
    // Places used by a longer earlier number would otherwise stay visible.
    for (engine::Sprite* place : m_NumPlaces)
        if (place) place->gameObject().setActive(false);
    if (m_CriImgObj) m_CriImgObj->setActive(isCritical);
    const size_t shown = std::min(digits.size(), m_NumPlaces.size());
    for (size_t i = 0; i < shown; ++i) {
        engine::Sprite* place = m_NumPlaces[i];
        if (!place) continue;
        const size_t digit = static_cast<size_t>(digits[i] - '0');
        if (digit < digitSprites.size()) place->setSpriteName(digitSprites[digit]);
        place->setColor(tint);
        place->gameObject().setActive(true);
    }
    engine::GameObject& self = gameObject();
    engine::Vec3 position = self.localPosition();
    // Digits fill the places from the left, so a short number is moved right by 25 for each unused
    // place: 123 in six places gives x = 3 * 25 = 75, six digits give 0.
    position.x = static_cast<float>(m_NumPlaces.size() - shown) * kDigitStep;
    self.setLocalPosition(position);
    m_Enable = true;
    self.setActive(true);
    auto& tweens = engine::Engine::current().tweens();
    if (self.getComponent<engine::AlphaHolder>()) {
        // Fades out soon after it rose: at six taps a second, numbers that stayed opaque for their whole
        // time on screen would pile into an unreadable stack over the enemy.
        tweens.cancelAll(self);
        // A reused number has usually faded to 0, so its opacity is restored after the old fade is
        // cancelled.
        game::ui::setAlphaOf(&self, 1);
        tweens.alpha(self, 1, 0, kFadeSeconds).delay(kFadeDelay);
    }
    if (!m_Body) return;
    // The pop and rise of the digits; the number's own position stays where the rule puts it.
    tweens.cancelAll(*m_Body);
    m_Body->setLocalPosition({0, 0, 0});
    m_Body->setLocalScale({1.35f, 1.35f, 1});
    tweens.scale(*m_Body, {1, 1, 1}, 0.15f).ease(engine::Ease::OutQuad);
}

// Moves up by 0.7 in 1.2 s, ending together with the fade (0.7 s delay plus 0.5 s).
void DamageText::Rise(float x, float fromY) {
    if (!m_Body) return;
    m_Body->setLocalPosition({x, fromY, 0});
    engine::Engine::current().tweens().moveLocalY(*m_Body, fromY + 0.7f, 1.2f).ease(engine::Ease::OutCubic);
}

void DamageText::Disable() {
    m_Enable = false;
    // The engine may already be gone when this runs; then there are no animations to cancel.
    if (engine::Engine::hasCurrent()) {
        engine::Engine::current().tweens().cancelAll(gameObject());
        if (m_Body) engine::Engine::current().tweens().cancelAll(*m_Body);
    }
    gameObject().setActive(false);
}

// Cancels animations that still target these objects before they disappear.
void DamageText::OnDestroy() {
    if (!engine::Engine::hasCurrent()) return;
    engine::Engine::current().tweens().cancelAll(gameObject());
    if (m_Body) engine::Engine::current().tweens().cancelAll(*m_Body);
}
