#include "engine/render/Screen.h"

#include <algorithm>

namespace engine {

void Screen::setSize(int width, int height) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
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
