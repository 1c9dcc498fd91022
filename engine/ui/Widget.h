#pragma once
// Base of everything the UI draws. A widget is a component with a size (canvas units) centred on
// its object's position (pivot adjustable), a colour (tint, with its own alpha), a depth that
// orders it among the widgets of its panel, and a final alpha that multiplies the alphas of the
// panels and widgets above it.
#include "engine/core/AlphaHolder.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class DrawContext;

class Widget : public Component, public AlphaHolder {
  public:
    Vec2 size() const { return size_; }
    void setSize(Vec2 size) { size_ = size; }
    // Pivot in 0..1 of the size: (0.5, 0.5) is the centre, (0, 1) the top-left corner.
    Vec2 pivot() const { return pivot_; }
    void setPivot(Vec2 pivot) { pivot_ = pivot; }
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    int depth() const { return depth_; }
    void setDepth(int depth) { depth_ = depth; }

    float alpha() const override { return color_.a; }
    void setAlpha(float alpha) override { color_.a = alpha; }
    // Alpha times the alphas of every panel and widget above it.
    float finalAlpha() const;

    // Rectangle in the object's local space.
    Rect localRect() const { return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y}; }
    // Whether a canvas point falls inside the widget as drawn (rotation and scale included).
    bool containsCanvasPoint(Vec2 canvasPoint) const;

    // Called by the UI root while it builds the draw list.
    virtual void draw(DrawContext& context) = 0;

  private:
    Vec2 size_{100, 100};
    Vec2 pivot_{0.5f, 0.5f};
    Color color_ = Color::white();
    int depth_ = 0;
};

}  // namespace engine
