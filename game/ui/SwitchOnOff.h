#pragma once
// A sliding on/off switch: each ButtonClick flips it, recolours and relabels its text ("ON"/"OFF"),
// swaps the knob picture and slides knob and text to the other side in 0.1 s.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class SwitchOnOff : public engine::Component {
  public:
    std::string sprite_OffButton, sprite_OnButton;
    engine::Color color_On = engine::Color::white();
    engine::Color color_Off = engine::Color::grey();
    engine::Label* onoffText = nullptr;
    engine::Sprite* buttonImage = nullptr;  // the knob
    bool _isOn = true;

    void ButtonClick();

  private:
    void showState(bool on);
};
