/*
 * Looks up the navigator once at start and keeps the pointer, so a click costs no scene search.
 */
#include "game/ui/NaviButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "game/ui/NaviControl.h"

void NaviButton::Start() {
    if (!_NaviControl) {
        // Skipped when _NaviControl is already set, so a preset navigator wins over the tagged
        // one.
        engine::GameObject* tagged = gameObject().scene().findWithTag(NaviControl::kTag);
        _NaviControl = tagged ? tagged->getComponent<NaviControl>() : nullptr;
    }
    if (!_NaviControl)
        engine::Log::warning("navigation button '" + gameObject().name() + "': no object tagged NaviControl");
    if (auto* button = gameObject().getComponent<engine::Button>()) button->addOnClick([this] { OnClick(); });
}

void NaviButton::OnClick() {
    // The navigator can be destroyed after Start, so it is checked again on each click.
    if (_NaviControl && !_NaviControl->isDestroyed()) forward(*_NaviControl);
}
