#pragma once
// A text measurer that needs no font: CJK and full-width characters are one font size wide,
// others a little over half. Used when no render backend is installed, so layout still works
// in headless runs and tests.
#include "engine/render/RenderBackend.h"

namespace engine {

class ApproxTextMeasurer : public TextMeasurer {
  public:
    Vec2 measure(std::string_view utf8, float fontSize, FontFace face, bool bold) override;
    static ApproxTextMeasurer& shared();
};

}  // namespace engine
