/*
 * Plays one floating message and returns it to the pool by clearing m_Enable. initialize resets
 * the object and starts the rise and a delayed disapear, which fades the panel and ends in
 * Disable.
 */
#include "game/growth/EnchantUpValueText.h"

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "game/ui/UiTweens.h"

void EnchantUpValueText::initialize(const std::string& message) {
    engine::GameObject& self = gameObject();
    auto& tweens = engine::Engine::current().tweens();
    // A reused text may still have tweens or a delayed fade pending, which would move or hide the
    // new message.
    tweens.cancelAll(self);
    if (m_MainPanel) tweens.cancelAll(*m_MainPanel);
    if (m_MessageLabel) m_MessageLabel->setText(message);
    game::ui::setAlphaOf(m_MainPanel, 1);
    self.setLocalPosition({0, 0, 0});
    m_Enable = true;
    self.setActive(true);
    tweens.moveLocalY(self, kRiseY, kRiseSeconds).ease(engine::Ease::OutQuart);
    // The fade starts on time even when the window it floats over was closed meanwhile.
    tweens
        .delayedCall(
            kFadeDelaySeconds, [this] { disapear(); }, &self)
        .runWhileInactive();
}

void EnchantUpValueText::disapear() {
    // Without a panel there is nothing to fade, so the text is freed at once.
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

void EnchantUpValueText::Disable() {
    m_Enable = false;
    gameObject().setActive(false);
}

// The pending callbacks capture this component, so they must be cancelled before it goes away.
void EnchantUpValueText::OnDestroy() {
    if (!engine::Engine::hasCurrent()) return;
    engine::Engine::current().tweens().cancelAll(gameObject());
    if (m_MainPanel) engine::Engine::current().tweens().cancelAll(*m_MainPanel);
}
