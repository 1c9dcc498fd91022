#pragma once
// Keeps an object at its designed distance from one edge of the screen's safe rectangle, so a
// top strip stays at the top and a menu bar at the bottom of a taller screen, and side buttons at
// their sides. The object's local position when the edge is set is its place on the canvas; the
// object's parent must not be scaled or rotated (window roots sit at the canvas origin). Only the
// edge's axis is set (y for the top and bottom), so a slide along the other axis still works; a
// tween along the same axis would fight it: give the anchor a holder object of its own then.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class ScreenAnchor : public Component {
  public:
    enum class Edge { Top, Bottom, Left, Right };
    // The interface keeps to the safe rectangle; scenery (a battle field's right end) may follow
    // the edge of the whole visible window.
    enum class Area { Safe, Visible };

    // Takes the object's current local position as its place on the canvas.
    void setEdge(Edge edge, Area area = Area::Safe);
    Edge edge() const { return edge_; }
    // Moves the object for the current screen (also done on start and every frame).
    void apply();

  protected:
    void Start() override { apply(); }
    void Update() override { apply(); }

  private:
    Edge edge_ = Edge::Top;
    Area area_ = Area::Safe;
    Vec3 canvasPosition_{};
    bool hasPosition_ = false;
};

}  // namespace engine
