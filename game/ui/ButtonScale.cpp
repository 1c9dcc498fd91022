/*
 * Turns button presses into scale tweens. The press and release callbacks both go through OnPress,
 * which keeps the id of the latest tween so that a new one replaces it.
 */
#include "game/ui/ButtonScale.h"

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/ui/UiTweens.h"

namespace {
constexpr float kPressedScale = 1.03f;
constexpr float kSeconds = 0.1f;
}  // namespace

void ButtonScale::Start() {
    auto* button = gameObject().getComponent<engine::Button>();
    if (!button) return;
    button->addOnPress([this] { OnPress(true); });
    button->addOnRelease([this] { OnPress(false); });
}

void ButtonScale::Update() {
    auto* button = gameObject().getComponent<engine::Button>();
    // OnPress clears pressed_, so the shrink starts once and not on each frame.
    if (pressed_ && button && !button->isPressed()) OnPress(false);
}

void ButtonScale::OnPress(bool isDown) {
    pressed_ = isDown;
    auto& tweens = engine::Engine::current().tweens();
    if (tween_) tweens.cancel(tween_);
    tween_ = tweens.scale(gameObject(), game::ui::uniformScale(isDown ? kPressedScale : 1.f), kSeconds).id();
}

void ButtonScale::OnDestroy() {
    // The engine may already be gone when the component is destroyed.
    if (tween_ && engine::Engine::hasCurrent()) engine::Engine::current().tweens().cancel(tween_);
}
