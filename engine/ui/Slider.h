#pragma once
// A progress bar or slider: value 0..1 shown by a foreground sprite (its fill amount, or its width
// when the sprite is not of the filled type) and an optional thumb. Draggable only when told so.
#include <functional>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Sprite;
class GameObject;

class Slider : public Component {
  public:
    float value() const { return value_; }
    void setValue(float value);  // clamped to 0..1; notifies listeners when it changes
    void setForeground(Sprite* foreground, float fullWidth = 0);
    void setThumb(GameObject* thumb) { thumb_ = thumb; }
    void setDraggable(bool draggable) { draggable_ = draggable; }
    bool draggable() const { return draggable_; }
    void addOnChange(std::function<void(float)> cb) { onChange_.push_back(std::move(cb)); }
    // Sets the value from a canvas point along the bar (drag handling by the UI root).
    void setValueFromCanvasPoint(float canvasX);
    Sprite* foreground() const { return foreground_; }
    // Width of the bar at value 1, in the foreground's local units.
    float barWidth() const;

  private:
    void apply();
    float value_ = 0;
    Sprite* foreground_ = nullptr;
    float fullWidth_ = 0;
    GameObject* thumb_ = nullptr;
    bool draggable_ = false;
    std::vector<std::function<void(float)>> onChange_;
};

}  // namespace engine
