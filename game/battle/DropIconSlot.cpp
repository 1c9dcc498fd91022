#include "game/battle/DropIconSlot.h"

void DropIconSlot::SetIndex(int index) { m_Index = index; }
void DropIconSlot::SetVisible(bool) {}
bool DropIconSlot::IsVisible() const { return false; }
DropIconSlot DropIconSlot::Build(engine::GameObject&, Kind kind, const std::string&, float, float) {
    DropIconSlot slot;
    slot.m_Kind = kind;
    return slot;
}
