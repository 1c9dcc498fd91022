#pragma once
// A demonstration bar: once started it fills its slider in 2 s, starts emptying it 2.2 s after the
// fill began (2 s), waits 2 s after that and repeats forever. As a loading bar it shows the value
// as a whole percentage ("42%") every frame.
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace engine {
class Label;
class Slider;
}  // namespace engine

class SliderControl : public engine::Component {
  public:
    bool _isLoadingBar = false;
    engine::Label* perText = nullptr;
    engine::Slider* mySlider = nullptr;

  protected:
    void Start() override;
    void Update() override;

  private:
    engine::Routine cycle();
    void slideTo(float to);
};
