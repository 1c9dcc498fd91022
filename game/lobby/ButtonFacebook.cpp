/*
 * Swaps a button's icon and text colour while it is held. Start hooks the press and release of the
 * Button on the same object, and Update catches a press that ends without a release.
 */
#include "game/lobby/ButtonFacebook.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

void ButtonFacebook::Start() {
    auto* source = gameObject().getComponent<engine::Button>();
    if (!source) return;
    source->addOnPress([this] { OnPointerDown(); });
    source->addOnRelease([this] { OnPointerUp(); });
}

void ButtonFacebook::Update() {
    auto* source = gameObject().getComponent<engine::Button>();
    // pressShown_ limits this to one reset per press, since OnPointerExit clears it.
    if (pressShown_ && source && !source->isPressed()) OnPointerExit();
}

void ButtonFacebook::OnPointerDown() {
    pressShown_ = true;
    show(imageFacebookPress, pressColor);
}

void ButtonFacebook::OnPointerUp() {
    pressShown_ = false;
    show(imageFacebookNormal, normalColor);
}

void ButtonFacebook::OnPointerExit() {
    pressShown_ = false;
    show(imageFacebookNormal, normalColor);
}

void ButtonFacebook::show(const std::string& icon, engine::Color color) {
    if (facebookIcon) facebookIcon->setSpriteName(icon);
    if (facebookText) facebookText->setColor(color);
}
