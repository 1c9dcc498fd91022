/*
 * Maps points between output pixels and canvas units, flipping y, through the scale and offset
 * that setSize derives and the other methods read.
 */
#include "engine/render/Screen.h"

#include <algorithm>

namespace engine {

void Screen::setSize(int width, int height) {
    // At least one pixel keeps scale_ positive, since the mappings divide by it.
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    // The smaller ratio makes both sides fit: 720x1280 gives min(1.125, 1.127) = 1.125 and an
    // offset of (0, 1).
    scale_ = std::min(width_ / kCanvasWidth, height_ / kCanvasHeight);
    offset_ = {(width_ - kCanvasWidth * scale_) / 2, (height_ - kCanvasHeight * scale_) / 2};
}

Vec2 Screen::screenToCanvas(Vec2 pixel) const {
    return {(pixel.x - offset_.x) / scale_ - kCanvasWidth / 2,
            kCanvasHeight / 2 - (pixel.y - offset_.y) / scale_};
}

Vec2 Screen::canvasToScreen(Vec2 canvas) const {
    return {(canvas.x + kCanvasWidth / 2) * scale_ + offset_.x,
            (kCanvasHeight / 2 - canvas.y) * scale_ + offset_.y};
}

}  // namespace engine

namespace engine {

Rect Screen::visibleRect() const {
    float w = static_cast<float>(width_) / scale_, h = static_cast<float>(height_) / scale_;
    return {-w / 2, -h / 2, w, h};
}

Rect Screen::safeRect() const {
    Rect visible = visibleRect();
    float w = std::min(visible.w, kCanvasWidth);
    return {-w / 2, visible.y, w, visible.h};
}

}  // namespace engine
