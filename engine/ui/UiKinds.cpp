#include "engine/ui/UiKinds.h"

#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Widget.h"

namespace engine {

namespace {
uint32_t classify(const Component& c) {
    uint32_t kinds = 0;
    if (dynamic_cast<const Panel*>(&c)) kinds |= kUiPanel;
    if (dynamic_cast<const Widget*>(&c)) kinds |= kUiWidget;
    if (dynamic_cast<const Label*>(&c)) kinds |= kUiLabel;
    if (dynamic_cast<const Button*>(&c)) kinds |= kUiButton;
    if (dynamic_cast<const ScrollView*>(&c)) kinds |= kUiScrollView;
    if (dynamic_cast<const Slider*>(&c)) kinds |= kUiSlider;
    if (dynamic_cast<const ScrollBar*>(&c)) kinds |= kUiScrollBar;
    if (dynamic_cast<const InputField*>(&c)) kinds |= kUiInputField;
    return kinds;
}
}  // namespace

uint32_t UiKinds::of(const Component& component) {
    // A handful of types dominate a frame; a short list searched from the most recent hit is faster
    // than hashing. Only the main thread walks the UI.
    static std::vector<std::pair<const std::type_info*, uint32_t>> cache;
    const std::type_info* type = &typeid(component);
    for (auto& [t, kinds] : cache)
        if (t == type) return kinds;
    uint32_t kinds = classify(component);
    cache.emplace_back(type, kinds);
    return kinds;
}

}  // namespace engine
