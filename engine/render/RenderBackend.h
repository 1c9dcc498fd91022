#pragma once
// The drawing backend behind the widget layer: the SDL renderer on a window, the SDL software
// renderer on an off-screen surface (headless, screenshots), or a null backend that draws nothing.
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

class TextMeasurer {
  public:
    virtual ~TextMeasurer() = default;
    // Width and line height of one line of UTF-8 text at a font size in canvas units.
    virtual Vec2 measure(std::string_view utf8, float fontSize, FontFace face, bool bold) = 0;
};

class RenderBackend : public TextMeasurer {
  public:
    // Output size in pixels.
    virtual int outputWidth() const = 0;
    virtual int outputHeight() const = 0;
    // Draws one frame: clears to the letterbox colour, draws the list mapped through the canvas
    // transform, and presents it (windowed) or keeps it for readback (off-screen).
    virtual void render(const DrawList& list, Color clear) = 0;
    // Writes the last rendered frame to a PNG file; false (with a logged reason) on failure.
    virtual bool saveScreenshot(const std::string& path) = 0;
};

}  // namespace engine
