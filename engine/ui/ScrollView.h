#pragma once
// A vertically scrolling view. It sits on an object with a Panel whose clip rectangle is the
// visible window; the content is the object's children. Scrolling moves the object itself and
// shifts the panel's clip offset the other way, so the window stays put on screen while the
// content moves (world transforms of the rows stay true, for hit tests and effects). Widgets
// placed on the scroll view's own object scroll with the content: put backdrops on its parent.
// Dragging follows the pointer (with resistance past the ends); on release the content keeps
// its momentum and springs back inside the ends. A wheel turn flings the content the same way.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Panel;
class ScrollBar;

class ScrollView : public Component {
  public:
    float momentumDamping = 5;  // per second
    float springStrength = 12;  // per second
    float overDragResistance = 0.5f;

    // Content top at the window's top, motion stopped.
    void resetPosition();
    // Re-measures the content and applies the current scroll (call after adding or removing rows).
    void updatePosition();
    // Moves the bar to the current position and sizes its thumb by the visible part.
    void updateScrollbars();
    // Scrolls to a relative position: y = 0 shows the top of the content, 1 the bottom. x is
    // accepted for symmetry; this view scrolls vertically only.
    void setDragAmount(float x, float y);
    void setScrollBar(ScrollBar* bar);

    // Current scroll in the parent's units (0 = rest position, grows as the content moves up).
    float scroll() const { return scroll_; }
    float velocity() const { return velocity_; }
    bool isDragging() const { return dragging_; }
    // Scroll limits for the current content: top shown at minScroll, bottom at maxScroll.
    float minScroll() const { return minScroll_; }
    float maxScroll() const { return maxScroll_; }
    // Bounds of the content in the scroll view object's local space.
    Rect contentBounds() const;

    // A push of the content (a wheel turn): adds to its speed, in the parent's units per second
    // (positive moves the content up, towards its end); it glides and springs back like a drag.
    void fling(float velocity);

    // Called by the UI root.
    void beginDrag(Vec2 canvasPoint);
    void drag(Vec2 canvasPoint);
    void endDrag();

  protected:
    void Awake() override;
    void Update() override;

  private:
    Panel* panel() const;
    void measure();
    void apply();
    void settle(float dt);
    float parentDeltaY(Vec2 fromCanvas, Vec2 toCanvas) const;

    Vec3 restPosition_{};
    float scroll_ = 0;
    float velocity_ = 0;
    float minScroll_ = 0, maxScroll_ = 0;
    float pendingDrag_ = 0;
    bool dragging_ = false;
    bool awake_ = false;
    bool updatingBar_ = false;
    Vec2 lastPoint_{};
    ScrollBar* scrollBar_ = nullptr;
};

}  // namespace engine
