#pragma once
// Press feedback by pictures: while pressed the button and its background show their "press"
// sprites; on release or when the pointer leaves they return to the "normal" ones.
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Sprite;
}

class ButtonSelect : public engine::Component {
  public:
    std::string bgNormal, bgPress, buttonNormal, buttonPress;
    engine::Sprite* button = nullptr;
    engine::Sprite* bg = nullptr;

    void OnPointerDown();
    void OnPointerUp();
    void OnPointerExit();

  protected:
    // Listens to the Button on the same object for press and release.
    void Start() override;
    // A press the button drops without a release (the pointer left it) counts as an exit.
    void Update() override;

  private:
    void show(const std::string& buttonSprite, const std::string& bgSprite);
    bool pressShown_ = false;
};
