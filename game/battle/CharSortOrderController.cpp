/*
 * Shifts every widget it finds by the same amount, which keeps their order among themselves.
 */
#include "game/battle/CharSortOrderController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Widget.h"

void CharSortOrderController::UpdateSortOrder() {
    for (engine::Widget* widget : gameObject().getComponentsInChildren<engine::Widget>(true))
        widget->setDepth(widget->depth() + m_CurSortOrder + 3);
}
