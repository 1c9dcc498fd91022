#pragma once
// A panel groups the widgets below it: its alpha multiplies theirs, its depth orders it against
// other panels (higher draws later, on top), and it may clip its content to a rectangle.
#include <optional>

#include "engine/core/AlphaHolder.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Panel : public Component, public AlphaHolder {
  public:
    float alpha() const override { return alpha_; }
    void setAlpha(float alpha) override { alpha_ = alpha; }
    int depth() const { return depth_; }
    void setDepth(int depth) { depth_ = depth; }
    // Clip rectangle in the panel object's local space; none draws everything.
    const std::optional<Rect>& clipRect() const { return clip_; }
    void setClipRect(std::optional<Rect> clip) { clip_ = clip; }
    // Offset of the clipped content (scroll views move it).
    Vec2 clipOffset() const { return clipOffset_; }
    void setClipOffset(Vec2 offset) { clipOffset_ = offset; }

  private:
    float alpha_ = 1;
    int depth_ = 0;
    std::optional<Rect> clip_;
    Vec2 clipOffset_{};
};

}  // namespace engine
