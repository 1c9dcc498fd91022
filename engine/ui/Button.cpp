/*
 * Follows one press from pointerDown() to pointerUp() or pointerExit(), and recolours the target
 * whenever the state changes. The pressed_ flag links the calls: without it a release is ignored,
 * so leaving the button or disabling it drops the click.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Widget.h"

namespace engine {

namespace {
void notify(const std::vector<Button::Callback>& listeners) {
    // Copy: a listener may add listeners or destroy the button.
    auto copy = listeners;
    for (auto& cb : copy)
        if (cb) cb();
}
}  // namespace

void Button::clearListeners() {
    onClick_.clear();
    onPress_.clear();
    onRelease_.clear();
}

void Button::setIsEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Drops a press in progress without telling the release listeners.
    if (!enabled_) pressed_ = false;
    applyTint();
}

void Button::Start() {
    if (Widget* target = target_ ? target_ : hitWidget()) baseColor_ = target->color();
    applyTint();
}

void Button::pointerDown() {
    if (!enabled_) return;
    pressed_ = true;
    applyTint();
    // State and tint are updated first, so listeners already see the button as pressed.
    notify(onPress_);
}

void Button::pointerUp(bool over) {
    if (!pressed_) return;
    pressed_ = false;
    applyTint();
    notify(onRelease_);
    if (over && enabled_) notify(onClick_);
}

// Sends neither release nor click, and a later pointerUp() returns early.
void Button::pointerExit() {
    if (!pressed_) return;
    pressed_ = false;
    applyTint();
}

Widget* Button::hitWidget() const {
    return gameObject().getComponent<Widget>();
}

bool Button::hitTest(Vec2 canvasPoint) const {
    if (Widget* w = hitWidget()) return w->containsCanvasPoint(canvasPoint);
    if (hitSize.x <= 0 || hitSize.y <= 0) return false;
    // The explicit area is centred on the object's origin: a hitSize of 100 by 40 spans -50 to 50
    // and -20 to 20 in local units.
    Vec2 local = gameObject().localToWorld().inverse().apply(canvasPoint);
    return Rect{-hitSize.x / 2, -hitSize.y / 2, hitSize.x, hitSize.y}.contains(local);
}

void Button::applyTint() {
    Widget* target = target_ ? target_ : hitWidget();
    if (!target) return;
    if (!baseColor_) baseColor_ = target->color();
    Color tint = !enabled_ ? disabledColor : pressed_ ? pressedColor : normalColor;
    // The tint multiplies the colour the target had at Start, keeping the widget's current alpha
    // (fades own it).
    Color c = *baseColor_ * tint;
    target->setColor(c.withAlpha(target->color().a));
}

}  // namespace engine
