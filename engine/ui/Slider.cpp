/*
 * Keeps a value from 0 to 1 and mirrors it in the foreground sprite and thumb. Programmatic
 * changes and drags both go through setValue, which stores the value, calls apply() to redraw,
 * then tells the listeners.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"

namespace engine {

void Slider::setValue(float value) {
    value = std::clamp(value, 0.f, 1.f);
    // A NaN survives the clamp and differs from itself, so this turns it into 0.
    if (value != value) value = 0;  // NaN
    if (value == value_) return;
    value_ = value;
    apply();
    // Iterates over a copy, so a callback may add listeners without invalidating the loop.
    auto listeners = onChange_;
    for (auto& cb : listeners)
        if (cb) cb(value_);
}

void Slider::setForeground(Sprite* foreground, float fullWidth) {
    foreground_ = foreground;
    fullWidth_ = fullWidth;
    // Must be read before apply() below, which narrows the sprite to the current value.
    if (foreground_ && fullWidth_ <= 0) fullWidth_ = foreground_->size().x;
    if (foreground_ && foreground_->type() != SpriteType::Filled) {
        // Width mode grows the bar from its left edge.
        foreground_->setPivot({0, foreground_->pivot().y});
    }
    apply();
}

float Slider::barWidth() const {
    return foreground_ ? fullWidth_ : 0;
}

void Slider::setValueFromCanvasPoint(float canvasX) {
    if (!foreground_ || fullWidth_ <= 0) return;
    const GameObject& bar = foreground_->gameObject();
    // Borrowing the bar's own y makes the pointer's height irrelevant on an unrotated bar.
    Vec2 local = bar.localToWorld().inverse().apply({canvasX, bar.worldPosition().y});
    // In width mode the pivot puts the left edge at local 0; a filled sprite keeps its pivot, so
    // with full width 200 and left edge -100, local x -50 gives 0.25.
    float left = foreground_->type() == SpriteType::Filled ? foreground_->localRect().x : 0;
    setValue((local.x - left) / fullWidth_);
}

void Slider::apply() {
    if (foreground_) {
        if (foreground_->type() == SpriteType::Filled)
            foreground_->setFillAmount(value_);
        else
            foreground_->setSize({fullWidth_ * value_, foreground_->size().y});
    }
    if (thumb_ && foreground_) {
        Vec3 p = thumb_->localPosition();
        float left = foreground_->type() == SpriteType::Filled ? foreground_->localRect().x : 0;
        Vec3 barPos = foreground_->gameObject().localPosition();
        // The thumb is expected to be a sibling of the bar.
        thumb_->setLocalPosition({barPos.x + left + fullWidth_ * value_, p.y, p.z});
    }
}

}  // namespace engine
