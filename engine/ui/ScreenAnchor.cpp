#include "engine/ui/ScreenAnchor.h"

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

void ScreenAnchor::setEdge(Edge edge) {
    edge_ = edge;
    canvasPosition_ = gameObject().localPosition();
    hasPosition_ = true;
    apply();
}

void ScreenAnchor::apply() {
    if (!hasPosition_ || !Engine::hasCurrent()) return;
    const Rect safe = Engine::current().screen().safeRect();
    const Rect canvas = Screen::canvasRect();
    Vec3 p = canvasPosition_;
    switch (edge_) {
        case Edge::Top:
            p.y += (safe.y + safe.h) - (canvas.y + canvas.h);
            break;
        case Edge::Bottom:
            p.y += safe.y - canvas.y;
            break;
        case Edge::Left:
            p.x += safe.x - canvas.x;
            break;
        case Edge::Right:
            p.x += (safe.x + safe.w) - (canvas.x + canvas.w);
            break;
    }
    gameObject().setLocalPosition(p);
}

}  // namespace engine
