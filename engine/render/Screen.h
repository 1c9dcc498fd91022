#pragma once
// The output surface and the portrait virtual canvas. The canvas is 640 units wide and 1136 high,
// origin at its centre, y up; it is scaled uniformly to fit the output and letterboxed.
#include "engine/core/Math.h"

namespace engine {

class Screen {
  public:
    static constexpr float kCanvasWidth = 640.f;
    static constexpr float kCanvasHeight = 1136.f;

    int width() const { return width_; }    // output pixels
    int height() const { return height_; }  // output pixels
    void setSize(int width, int height);

    float scale() const { return scale_; }   // output pixels per canvas unit
    Vec2 offset() const { return offset_; }  // top-left of the canvas in output pixels

    Vec2 screenToCanvas(Vec2 pixel) const;
    Vec2 canvasToScreen(Vec2 canvas) const;
    // The whole canvas as a rectangle in canvas units.
    static Rect canvasRect() { return {-kCanvasWidth / 2, -kCanvasHeight / 2, kCanvasWidth, kCanvasHeight}; }

  private:
    int width_ = 720;
    int height_ = 1280;
    float scale_ = 720.f / kCanvasWidth;
    Vec2 offset_{0, (1280.f - kCanvasHeight * (720.f / kCanvasWidth)) / 2};
};

}  // namespace engine
