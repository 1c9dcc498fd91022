/*
 * Routes the change and end events of two fields to one pair of helpers, each call passing that
 * field's own hint.
 */
#include "game/ui/InputFieldControl.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"

void InputFieldControl::Input_01_Change() {
    startEditing(inputText_01);
}
void InputFieldControl::Input_02_Change() {
    startEditing(inputText_02);
}
void InputFieldControl::Input_01_End() {
    endEditing(inputText_01);
}
void InputFieldControl::Input_02_End() {
    endEditing(inputText_02);
}

void InputFieldControl::startEditing(engine::Label* hint) {
    // A field may have no hint; its events then do nothing.
    if (!hint) return;
    hint->setColor(enterColor);
    hint->gameObject().setActive(false);
}

void InputFieldControl::endEditing(engine::Label* hint) {
    if (!hint) return;
    hint->setColor(exitColor);
    hint->gameObject().setActive(true);
}
