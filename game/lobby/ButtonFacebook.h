#pragma once
// Press feedback of the promotion window's page button: while pressed its icon shows the "press"
// picture and its text the press colour; released, or when the pointer leaves, both return.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class ButtonFacebook : public engine::Component {
  public:
    std::string imageFacebookPress, imageFacebookNormal;
    engine::Color pressColor, normalColor;
    engine::Label* facebookText = nullptr;
    engine::Sprite* facebookIcon = nullptr;

    void OnPointerDown();
    void OnPointerUp();
    void OnPointerExit();

  protected:
    // Listens to the Button on the same object.
    void Start() override;
    // A press the button drops without a release (the pointer left it) counts as an exit.
    void Update() override;

  private:
    void show(const std::string& icon, engine::Color color);
    bool pressShown_ = false;
};
