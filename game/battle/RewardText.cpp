/*
 * Runs the life of one reward line, which is reused rather than destroyed. initialize resets it
 * and starts the slide and the hold timer, disapear fades the panel, and Disable clears m_Enable
 * so that the pool can hand the line out again.
 */
#include "game/battle/RewardText.h"

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "game/ui/UiTweens.h"

void RewardText::initialize(const std::string& message) {
    engine::GameObject& self = gameObject();
    auto& tweens = engine::Engine::current().tweens();
    // Tweens left from the line's last use would otherwise go on moving or fading the new message.
    tweens.cancelAll(self);
    if (m_MainPanel) tweens.cancelAll(*m_MainPanel);
    if (m_MessageLabel) m_MessageLabel->setText(message);
    game::ui::setAlphaOf(m_MainPanel, 1);
    self.setLocalPosition({kStartX, 0, 0});
    m_UpCnt = 0;
    tweens.moveLocalX(self, 0, kSlideSeconds).ease(engine::Ease::OutQuart);
    m_Enable = true;
    self.setActive(true);
    tweens
        .delayedCall(
            kHoldSeconds, [this] { disapear(); }, &self)
        .runWhileInactive();
}

void RewardText::UpYPreLine() {
    ++m_UpCnt;
    // The target comes from the counter, not the current height, so a push during a running slide
    // still ends on a full step: the third push goes to y 120.
    engine::Engine::current()
        .tweens()
        .moveLocalY(gameObject(), static_cast<float>(m_UpCnt) * kLineStep, kPushSeconds)
        .ease(engine::Ease::OutQuart);
}

void RewardText::disapear() {
    if (!m_MainPanel) {
        Disable();
        return;
    }
    engine::Engine::current()
        .tweens()
        .alpha(*m_MainPanel, 1, 0, kFadeSeconds)
        .ease(engine::Ease::Linear)
        .runWhileInactive()
        .onComplete([this] { Disable(); });
}

void RewardText::Disable() {
    m_Enable = false;
    gameObject().setActive(false);
}

void RewardText::OnDestroy() {
    if (!engine::Engine::hasCurrent()) return;
    engine::Engine::current().tweens().cancelAll(gameObject());
    if (m_MainPanel) engine::Engine::current().tweens().cancelAll(*m_MainPanel);
}
