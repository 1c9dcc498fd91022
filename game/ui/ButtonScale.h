#pragma once
// Press feedback: the object grows to 1.03 in 0.1 s while pressed and returns to 1 in 0.1 s when
// released. Listens to the Button on the same object; OnPress can also be called directly.
#include "engine/core/Component.h"
#include "engine/tween/TweenManager.h"

class ButtonScale : public engine::Component {
  public:
    void OnPress(bool isDown);

  protected:
    void Start() override;
    // A press the button drops without a release (the pointer left it) shrinks back too.
    void Update() override;
    void OnDestroy() override;

  private:
    engine::TweenId tween_ = 0;
    bool pressed_ = false;
};
