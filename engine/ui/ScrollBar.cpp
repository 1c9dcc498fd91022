/*
 * Maps a value from 0 (thumb at the top) to 1 (bottom) onto a vertical track and back. Setters
 * finish in apply, which sizes and places the thumb; a pointer position is converted to a value
 * and goes through setValue.
 */
#include "engine/ui/ScrollBar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"

namespace engine {

void ScrollBar::setValue(float value, bool notify) {
    value = std::isnan(value) ? 0 : std::clamp(value, 0.f, 1.f);
    // An unchanged value notifies nobody, which also ends a listener that sets the same value
    // again.
    if (value == value_) return;
    value_ = value;
    apply();
    if (!notify) return;
    // Iterates over a copy, so a callback may change the listener list.
    auto listeners = onChange_;
    for (auto& cb : listeners)
        if (cb) cb(value_);
}

void ScrollBar::setBarSize(float size) {
    barSize_ = std::isnan(size) ? 1 : std::clamp(size, 0.05f, 1.f);
    apply();
}

void ScrollBar::setThumb(Sprite* thumb) {
    thumb_ = thumb;
    apply();
}

float ScrollBar::trackHeight() const {
    const Widget* track = gameObject().getComponent<Widget>();
    return track ? track->size().y : 0;
}

void ScrollBar::setValueFromCanvasPoint(Vec2 canvasPoint) {
    const Widget* track = gameObject().getComponent<Widget>();
    float h = trackHeight();
    float travel = h * (1 - barSize_);
    // A bar size of 1 fills the track and leaves no travel to divide by.
    if (!track || travel <= 0) return;
    Vec2 local = gameObject().localToWorld().inverse().apply(canvasPoint);
    Rect r = track->localRect();
    float thumbTop = local.y + h * barSize_ / 2;
    // On a track from 0 to 100 with bar size 0.2, a pointer at 50 puts the thumb's top at 60: 40 /
    // 80 = 0.5.
    setValue((r.y + r.h - thumbTop) / travel);
}

void ScrollBar::apply() {
    const Widget* track = gameObject().getComponent<Widget>();
    if (!thumb_ || !track) return;
    Rect r = track->localRect();
    float h = r.h * barSize_;
    thumb_->setSize({thumb_->size().x, h});
    // The thumb is a child of the bar object; its pivot is its centre.
    float centreY = r.y + r.h - h / 2 - (r.h - h) * value_;
    Vec3 p = thumb_->gameObject().localPosition();
    thumb_->gameObject().setLocalPosition({p.x, centreY + (thumb_->pivot().y - 0.5f) * h, p.z});
}

}  // namespace engine
