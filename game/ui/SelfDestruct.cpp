/*
 * Hands a positive delay to the destroy timer at start.
 */
#include "game/ui/SelfDestruct.h"

#include "game/ui/DestroyTimer.h"

void SelfDestruct::Start() {
    if (selfdestruct_in > 0) game::ui::destroyAfter(*this, selfdestruct_in);
}
