#pragma once
// A named picture: simple (stretched to the widget size), sliced (nine-slice borders from the
// sprite's metadata), tiled (repeated at its native size, for scrolling backgrounds) or filled
// (horizontal, vertical or radial fill amount, for gauges and cool-downs).
#include <string>

#include "engine/render/DrawList.h"
#include "engine/ui/Widget.h"

namespace engine {

enum class SpriteType { Simple, Sliced, Tiled, Filled };
enum class FillDirection { Horizontal, Vertical, Radial360 };

class Sprite : public Widget {
  public:
    const std::string& spriteName() const { return spriteName_; }
    void setSpriteName(std::string name) { spriteName_ = std::move(name); }
    SpriteType type() const { return type_; }
    void setType(SpriteType type) { type_ = type; }
    FillDirection fillDirection() const { return fillDirection_; }
    void setFillDirection(FillDirection d) { fillDirection_ = d; }
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount);
    bool fillInverted() const { return fillInverted_; }
    void setFillInverted(bool inverted) { fillInverted_ = inverted; }
    bool flipX() const { return flipX_; }
    void setFlipX(bool flip) { flipX_ = flip; }
    // Sets the widget size to the sprite's native size.
    void makePixelPerfect();
    // The part of the widget inside the art's rim, where text may go (the atlas's padding, kept at
    // native size on sliced art like its borders, scaled with simple art), in local space; the
    // whole widget when the art has no padding.
    Rect faceRect() const;

    void draw(DrawContext& context) override;

  private:
    void emitRect(DrawContext& context, const DrawBatch& batch, Rect r, float u0, float v0, float u1,
                  float v1) const;
    void drawSimple(DrawContext& context, const DrawBatch& batch) const;
    void drawSliced(DrawContext& context, const DrawBatch& batch) const;
    void drawTiled(DrawContext& context, DrawBatch batch) const;
    void drawFilled(DrawContext& context, const DrawBatch& batch) const;
    void drawRadial(DrawContext& context, const DrawBatch& batch) const;
    Vec2 radialPoint(float turns) const;

    std::string spriteName_;
    SpriteType type_ = SpriteType::Simple;
    FillDirection fillDirection_ = FillDirection::Horizontal;
    float fillAmount_ = 1;
    bool fillInverted_ = false;
    bool flipX_ = false;
};

// A plain coloured rectangle (backdrops, dimming layers, bars without art).
class SolidRect : public Widget {
  public:
    void draw(DrawContext& context) override;
};

}  // namespace engine
