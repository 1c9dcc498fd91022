#pragma once
// Classifies components for the UI walks: which of the toolkit's types a component is. The answer
// is cached per dynamic type, so a frame of thousands of widgets does not pay a dynamic_cast per
// component per type.
#include <cstdint>

#include "engine/core/Component.h"

namespace engine {

enum UiKind : uint32_t {
    kUiPanel = 1u << 0,
    kUiWidget = 1u << 1,
    kUiLabel = 1u << 2,
    kUiButton = 1u << 3,
    kUiScrollView = 1u << 4,
    kUiSlider = 1u << 5,
    kUiScrollBar = 1u << 6,
    kUiInputField = 1u << 7,
};

class UiKinds {
  public:
    // Bit set of UiKind for the component's dynamic type.
    static uint32_t of(const Component& component);
};

}  // namespace engine
