/*
 * Keeps at most one fade going, with its tween id in fade_, where 0 means none. Show, Hide and
 * OnDestroy cancel by that id, leaving the panel's other tweens alone.
 */
#include "game/ui/PanelActionManager.h"

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "game/ui/UiTweens.h"

engine::GameObject& PanelActionManager::panel() {
    return game::ui::isLive(m_Panel) ? *m_Panel : gameObject();
}

void PanelActionManager::Show() {
    // Without this cancel, a fade still going would reach CloseEnd and deactivate the panel just
    // shown.
    if (fade_) engine::Engine::current().tweens().cancel(fade_);
    fade_ = 0;
    changeAlpha(1);
    panel().setActive(true);
}

void PanelActionManager::Hide() {
    auto& tweens = engine::Engine::current().tweens();
    if (fade_) tweens.cancel(fade_);
    // The fade starts at 1 whatever the current opacity, so a second Hide restarts it from opaque.
    fade_ = tweens.value(&panel(), 1, 0, 1)
                .ease(engine::Ease::InOutQuart)
                .onUpdate([this](float v) { changeAlpha(v); })
                .onComplete([this] { CloseEnd(); })
                .id();
}

void PanelActionManager::CloseEnd() {
    fade_ = 0;
    panel().setActive(false);
}

void PanelActionManager::changeAlpha(float newAlphaValue) {
    game::ui::setAlphaOf(&panel(), newAlphaValue);
}

void PanelActionManager::OnDestroy() {
    // The fade calls back into this component.
    if (fade_ && engine::Engine::hasCurrent()) engine::Engine::current().tweens().cancel(fade_);
    fade_ = 0;
}
