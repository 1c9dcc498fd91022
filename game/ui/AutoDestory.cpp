/*
 * Hands its lifetime to the shared delayed destroy at start.
 */
#include "game/ui/AutoDestory.h"

#include "game/ui/DestroyTimer.h"

void AutoDestory::Start() {
    game::ui::destroyAfter(*this, m_MaxLifeTime);
}
