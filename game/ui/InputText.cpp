/*
 * Picks one of two text colours from the hover state.
 */
#include "game/ui/InputText.h"

#include "engine/ui/Label.h"

void InputText::OnHover(bool isOver) {
    if (myText) myText->setColor(isOver ? enterColor : exitColor);
}
