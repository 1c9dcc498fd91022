#pragma once
// Routes one frame of pointer events to the UI. A press goes to the topmost pointer target under
// the pointer (buttons, input fields, draggable sliders, scroll bars, scroll view areas), searched
// from the highest root down. The topmost target takes the pointer even when it cannot act on it:
// a disabled button, or a transparent full-screen blocker, stops the press reaching what lies below.
// Plain widgets without a target component let the pointer through.
// A press that travels more than kDragThreshold canvas units inside a scroll view becomes a drag of
// that view and its button press is cancelled (no click). A wheel turn flings the scroll view under
// the pointer. The focused input field gets typed text.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Input;
class Screen;
class UiRoot;
class Component;
class Button;
class ScrollView;
class Slider;
struct UiTarget;

class PointerRouter {
  public:
    static constexpr float kDragThreshold = 12.f;
    // The speed one wheel notch gives a scroll view (canvas units per second): with the view's
    // damping it glides about a row and a half.
    static constexpr float kWheelNotchSpeed = 700.f;

    // `roots` is topmost first.
    void dispatch(Input& input, const Screen& screen, const std::vector<UiRoot*>& roots);
    // Drops every press (a root went away).
    void forgetAll() { presses_.clear(); }
    size_t activePresses() const { return presses_.size(); }

  private:
    struct Press {
        int pointerId;
        Component* target;
        uint32_t kind;
        ScrollView* scrollView;
        Slider* slider;
        Vec2 start;
        bool scrolling;
    };
    void collect(const std::vector<UiRoot*>& roots);
    const UiTarget* topmostAt(Vec2 point) const;
    bool stillTargetable(const Component* component) const;
    void dropStalePresses();
    Press* find(int pointerId);
    void onDown(int pointerId, Vec2 point);
    void onMove(int pointerId, Vec2 point);
    void onUp(int pointerId, Vec2 point, bool cancelled);
    void typeIntoFocusedField(Input& input);
    void onWheel(Vec2 point, float notches);

    std::vector<Press> presses_;
    std::vector<const UiTarget*> targets_;  // topmost last, all roots
    std::vector<UiRoot*> roots_;
};

}  // namespace engine
