#pragma once
// Keyboard access to the buttons, beside the pointer: Tab (Shift+Tab) moves the focus through the
// enabled buttons of the front layer in reading order (top to bottom, left to right), Enter clicks
// the focused button, and a ring drawn around it shows where the focus is. The front layer is what
// lies above the topmost full-window blocker (a dialog's backdrop), so the focus never reaches the
// buttons a dialog covers. A press of the pointer, or the button going away, clears the focus; an
// input field with the focus keeps Tab and Enter for itself.
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

class Button;
class Input;
class UiRoot;
class Widget;
struct UiTarget;

class KeyboardFocus {
  public:
    static constexpr Color kRingColor{1.f, 0.93f, 0.45f, 1.f};
    static constexpr float kRingWidth = 4.f;  // canvas units

    // `roots` topmost first; `visible` is the window in canvas units.
    void handle(Input& input, const std::vector<UiRoot*>& roots, const Rect& visible);
    // Appends the ring around the focused button, if it was drawn this frame.
    void draw(DrawList& list, const std::vector<UiRoot*>& roots);
    Button* focused() const { return button_; }

  private:
    struct Candidate {
        Button* button;
        Widget* widget;
        Vec2 centre;
    };
    std::vector<Candidate> candidates(const std::vector<UiRoot*>& roots, const Rect& visible) const;
    void move(const std::vector<Candidate>& list, int step);

    Button* button_ = nullptr;
    Widget* widget_ = nullptr;
};

}  // namespace engine
