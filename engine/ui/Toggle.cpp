/*
 * Flips a stored state on button clicks and shows it through the check mark, with radio behaviour
 * for non-zero groups. Every change passes through setValue.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"

namespace engine {

void Toggle::Awake() {
    if (auto* button = gameObject().getComponent<Button>()) {
        button->addOnClick([this] {
            if (group_ != 0 && value_) return;  // a radio option is switched off only by another
            setValue(!value_);
        });
    }
    apply();
}

void Toggle::setCheckMark(GameObject* mark) {
    checkMark_ = mark;
    apply();
}

void Toggle::setValue(bool on) {
    if (on == value_) return;
    value_ = on;
    // value_ is already set here, and the others' listeners run before this toggle's own.
    // Switching them off passes false, which skips this branch, so the calls do not recurse
    // through the group.
    if (on && group_ != 0) switchOffGroupMembers();
    apply();
    auto listeners = onChange_;
    for (auto& cb : listeners)
        if (cb) cb(value_);
}

void Toggle::switchOffGroupMembers() {
    // A group spans the whole scene, inactive objects included.
    for (Toggle* other : gameObject().scene().root().getComponentsInChildren<Toggle>(true))
        if (other != this && other->group_ == group_ && other->value_) other->setValue(false);
}

void Toggle::apply() {
    if (checkMark_) checkMark_->setActive(value_);
}

}  // namespace engine
