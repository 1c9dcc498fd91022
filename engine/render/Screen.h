#pragma once
// The output surface and the portrait virtual canvas. The canvas is 640 units wide and 1136 high,
// origin at its centre, y up; it is scaled uniformly so that it fits the output and centred. An
// output of another shape sees more than the canvas: a taller phone (up to 9:21) more above and
// below, a desktop window (up to 16:9) more at both sides. The visible rectangle is that whole
// output in canvas units; the safe rectangle is its part within the phone's width, where the
// interface is anchored: the top strip to its top edge, the menu bar to its bottom edge.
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
    // The whole output in canvas units; it always contains the canvas.
    Rect visibleRect() const;
    // The visible rectangle narrowed to the canvas width.
    Rect safeRect() const;

    // Desktop windows: the fullscreen the game asks for (F11, the option window). The windowed
    // runner applies a request and reports the window's state back with setFullscreen.
    void requestFullscreen(bool on) { fullscreenWanted_ = on; }
    bool fullscreenWanted() const { return fullscreenWanted_; }
    bool fullscreen() const { return fullscreen_; }
    void setFullscreen(bool on) { fullscreen_ = fullscreenWanted_ = on; }

  private:
    int width_ = 720;
    int height_ = 1280;
    float scale_ = 720.f / kCanvasWidth;
    Vec2 offset_{0, (1280.f - kCanvasHeight * (720.f / kCanvasWidth)) / 2};
    bool fullscreenWanted_ = false;
    bool fullscreen_ = false;
};

}  // namespace engine
