#pragma once
// Hover feedback for a text: enterColor while the pointer is over it, exitColor when it leaves.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Label;
}

class InputText : public engine::Component {
  public:
    engine::Color exitColor = engine::Color::white();
    engine::Color enterColor = engine::Color::grey();
    engine::Label* myText = nullptr;

    void OnHover(bool isOver);
};
