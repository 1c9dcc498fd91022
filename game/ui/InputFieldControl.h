#pragma once
// Hint texts of two input fields: while a field is being edited its hint is hidden (and takes
// enterColor); when editing ends the hint shows again in exitColor.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Label;
}

class InputFieldControl : public engine::Component {
  public:
    engine::Label* inputText_01 = nullptr;
    engine::Label* inputText_02 = nullptr;
    engine::Color enterColor = engine::Color::white();
    engine::Color exitColor = engine::Color::grey();

    void Input_01_Change();
    void Input_02_Change();
    void Input_01_End();
    void Input_02_End();

  private:
    void startEditing(engine::Label* hint);
    void endEditing(engine::Label* hint);
};
