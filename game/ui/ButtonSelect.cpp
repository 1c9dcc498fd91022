/*
 * Button callbacks and a per-frame check drive one flag, pressShown_; each handler sets it and
 * then swaps both sprites through show.
 */
#include "game/ui/ButtonSelect.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"

void ButtonSelect::Start() {
    auto* source = gameObject().getComponent<engine::Button>();
    if (!source) return;
    source->addOnPress([this] { OnPointerDown(); });
    source->addOnRelease([this] { OnPointerUp(); });
}

void ButtonSelect::Update() {
    auto* source = gameObject().getComponent<engine::Button>();
    // Once a handler has cleared the flag this does nothing, so the sprites are not set again
    // every frame.
    if (pressShown_ && source && !source->isPressed()) OnPointerExit();
}

void ButtonSelect::OnPointerDown() {
    pressShown_ = true;
    show(buttonPress, bgPress);
}

void ButtonSelect::OnPointerUp() {
    pressShown_ = false;
    show(buttonNormal, bgNormal);
}

void ButtonSelect::OnPointerExit() {
    pressShown_ = false;
    show(buttonNormal, bgNormal);
}

void ButtonSelect::show(const std::string& buttonSprite, const std::string& bgSprite) {
    // Either picture may be unset; the other still changes.
    if (button) button->setSpriteName(buttonSprite);
    if (bg) bg->setSpriteName(bgSprite);
}
