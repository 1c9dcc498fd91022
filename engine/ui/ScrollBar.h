#pragma once
// A vertical scroll bar: a track (the widget on its object) and a thumb sprite whose height is
// barSize of the track and whose position shows value (0 = top, 1 = bottom). Dragging on the
// track sets the value and notifies the listeners (the scroll view follows).
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Sprite;

class ScrollBar : public Component {
  public:
    float value() const { return value_; }
    // Clamped to 0..1; listeners are told when it changes and `notify` is true.
    void setValue(float value, bool notify = true);
    float barSize() const { return barSize_; }
    void setBarSize(float size);  // 0..1 of the track
    void setThumb(Sprite* thumb);
    Sprite* thumb() const { return thumb_; }
    void addOnChange(std::function<void(float)> cb) { onChange_.push_back(std::move(cb)); }

    // Called by the UI root while the bar is dragged: centres the thumb on the point.
    void setValueFromCanvasPoint(Vec2 canvasPoint);

  protected:
    void Start() override { apply(); }

  private:
    void apply();
    float trackHeight() const;
    float value_ = 0;
    float barSize_ = 1;
    Sprite* thumb_ = nullptr;
    std::vector<std::function<void(float)>> onChange_;
};

}  // namespace engine
