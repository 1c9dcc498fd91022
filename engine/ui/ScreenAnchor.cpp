/*
 * Moves an object along one axis by the gap between an edge of the screen rectangle and the same
 * edge of the canvas. setEdge records the local position, and apply starts from that record
 * instead of the current position, so running it every frame does not add up.
 */
#include "engine/ui/ScreenAnchor.h"

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

void ScreenAnchor::setEdge(Edge edge, Area area) {
    edge_ = edge;
    area_ = area;
    canvasPosition_ = gameObject().localPosition();
    hasPosition_ = true;
    apply();
}

void ScreenAnchor::apply() {
    if (!hasPosition_ || !Engine::hasCurrent()) return;
    const Screen& screen = Engine::current().screen();
    const Rect safe = area_ == Area::Safe ? screen.safeRect() : screen.visibleRect();
    const Rect canvas = Screen::canvasRect();
    // Only the edge's own axis is set: a slide along the other axis (a side panel) keeps working.
    Vec3 p = gameObject().localPosition();
    switch (edge_) {
        case Edge::Top:
            // With a recorded y of 950, a canvas top of 1000 and a safe top of 1100, y becomes
            // 1050.
            p.y = canvasPosition_.y + (safe.y + safe.h) - (canvas.y + canvas.h);
            break;
        case Edge::Bottom:
            p.y = canvasPosition_.y + safe.y - canvas.y;
            break;
        case Edge::Left:
            p.x = canvasPosition_.x + safe.x - canvas.x;
            break;
        case Edge::Right:
            p.x = canvasPosition_.x + (safe.x + safe.w) - (canvas.x + canvas.w);
            break;
    }
    gameObject().setLocalPosition(p);
}

}  // namespace engine
