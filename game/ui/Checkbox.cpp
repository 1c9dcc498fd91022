/*
 * Flips a flag and animates two marks in opposite directions; ClickOn and ClickOff differ in which
 * mark they pass as the one to show.
 */
#include "game/ui/Checkbox.h"

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "game/ui/UiTweens.h"

using game::ui::isLive;
using game::ui::uniformScale;

// The scene sets _isOn after attaching the component, so the creation-time flip waits for Start.
void Checkbox::Start() {
    // Going through the handlers changes the flag too: a box configured as on ends up off.
    if (_isOn)
        ClickOff();
    else
        ClickOn();
}

void Checkbox::ClickOn() {
    if (_isOn) return;
    _isOn = true;
    animate(onPoint, offPoint);
}

void Checkbox::ClickOff() {
    if (!_isOn) return;
    _isOn = false;
    animate(offPoint, onPoint);
}

void Checkbox::animate(engine::GameObject* shown, engine::GameObject* hidden) {
    auto& tweens = engine::Engine::current().tweens();
    if (isLive(shown)) {
        // Without the cancel, a quick second click would leave two scale tweens pulling on one
        // mark.
        tweens.cancelAll(*shown);
        tweens.scale(*shown, uniformScale(1), 0.15f).ease(engine::Ease::OutBack);
    }
    if (isLive(hidden)) {
        tweens.cancelAll(*hidden);
        tweens.scale(*hidden, uniformScale(0), 0.1f).ease(engine::Ease::InBack);
    }
}
