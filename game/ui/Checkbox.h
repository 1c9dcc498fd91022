#pragma once
// A check box drawn by two marks: switching on pops the "on" mark up (0.15 s) and shrinks the
// "off" mark away (0.1 s); switching off does the mirror image. When the check box starts it
// switches to the opposite of its configured _isOn, with the same animations.
#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

class Checkbox : public engine::Component {
  public:
    engine::GameObject* onPoint = nullptr;
    engine::GameObject* offPoint = nullptr;
    bool _isOn = false;

    // Ignored when already on.
    void ClickOn();
    // Ignored when already off.
    void ClickOff();

  protected:
    void Start() override;

  private:
    void animate(engine::GameObject* shown, engine::GameObject* hidden);
};
