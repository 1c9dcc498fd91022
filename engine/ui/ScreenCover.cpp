/*
 * Sizes a widget from its world centre, its world scale and the visible rectangle. attach records
 * the starting size and apply computes from that record each time, so the widget also shrinks back
 * when the window does.
 */
#include "engine/ui/ScreenCover.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Widget.h"

namespace engine {

void ScreenCover::attach(Fill fill) {
    fill_ = fill;
    widget_ = gameObject().getComponent<Widget>();
    if (widget_) designSize_ = widget_->size();
    apply();
}

void ScreenCover::apply() {
    if (!widget_ || !Engine::hasCurrent() || designSize_.x <= 0 || designSize_.y <= 0) return;
    const Rect visible = Engine::current().screen().visibleRect();
    const Vec3 centre = gameObject().worldPosition();
    const Vec3 scale = gameObject().lossyScale();
    // The sign is dropped for mirrored objects, and the floor prevents a division by zero.
    const float sx = std::max(0.001f, std::fabs(scale.x)), sy = std::max(0.001f, std::fabs(scale.y));
    // Half the size needed to reach the farthest edge on each axis, in the widget's own units.
    const float halfW = std::max(centre.x - visible.x, visible.x + visible.w - centre.x) / sx;
    const float halfH = std::max(centre.y - visible.y, visible.y + visible.h - centre.y) / sy;
    if (fill_ == Fill::Width) {
        widget_->setSize({std::max(designSize_.x, 2 * halfW), designSize_.y});
        return;
    }
    // A 100 by 200 design with half sizes 80 and 90 needs factors 1.6 and 0.9; the larger gives
    // 160 by 320.
    const float grow = std::max({1.f, 2 * halfW / designSize_.x, 2 * halfH / designSize_.y});
    widget_->setSize({designSize_.x * grow, designSize_.y * grow});
}

}  // namespace engine
