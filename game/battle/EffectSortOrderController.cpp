/*
 * Writes one depth to the widgets under its object at start; a later change of m_CurSortOrder
 * needs another UpdateSortOrder call.
 */
#include "game/battle/EffectSortOrderController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Widget.h"

void EffectSortOrderController::UpdateSortOrder() {
    for (engine::Widget* widget : gameObject().getComponentsInChildren<engine::Widget>(true))
        widget->setDepth(m_CurSortOrder);
}

void EffectSortOrderController::Start() {
    UpdateSortOrder();
}
