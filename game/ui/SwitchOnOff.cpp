/*
 * _isOn holds the state, and each click flips it before restyling and moving the parts. Knob and
 * text are optional and handled independently.
 */
#include "game/ui/SwitchOnOff.h"

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace {
constexpr float kKnobX = 62.f;
constexpr float kTextX = 24.9f;
constexpr float kSeconds = 0.1f;
}  // namespace

void SwitchOnOff::ButtonClick() {
    // Nothing is drawn before the first click, so the scene's initial look has to match _isOn.
    _isOn = !_isOn;
    showState(_isOn);
}

void SwitchOnOff::showState(bool on) {
    auto& tweens = engine::Engine::current().tweens();
    // The knob sits on the side it is switched to; the text on the other.
    const float side = on ? 1.f : -1.f;
    // On puts the knob at x 62 and the text at -24.9; off mirrors both.
    if (buttonImage) {
        buttonImage->setSpriteName(on ? sprite_OnButton : sprite_OffButton);
        // Cancel before starting the new slide, or a quick second click would leave two tweens
        // pulling the knob opposite ways.
        tweens.cancelAll(buttonImage->gameObject());
        tweens.moveLocalX(buttonImage->gameObject(), side * kKnobX, kSeconds).ease(engine::Ease::InOutCubic);
    }
    if (onoffText) {
        onoffText->setColor(on ? color_On : color_Off);
        onoffText->setText(on ? "ON" : "OFF");
        tweens.cancelAll(onoffText->gameObject());
        tweens.moveLocalX(onoffText->gameObject(), -side * kTextX, kSeconds).ease(engine::Ease::InOutCubic);
    }
}
