/*
 * Counts down to a single refresh of a list. Attach stores the parts, and Tick does the timing and
 * calls Refresh.
 */
#include "game/ui/ListScrollRefresh.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/ScrollView.h"

void ListScrollRefresh::Attach(engine::ScrollView* view, engine::ScrollBar* bar, engine::Grid* grid,
                               engine::Panel* panel) {
    m_View = view;
    m_Bar = bar;
    m_Grid = grid;
    m_Panel = panel ? panel : (view ? view->gameObject().getComponent<engine::Panel>() : nullptr);
}

bool ListScrollRefresh::Tick(float dt) {
    if (!IsPending()) return false;
    m_UpdateInvenLefeTime -= dt;
    // Exactly zero still waits for a later tick.
    if (m_UpdateInvenLefeTime >= 0) return false;
    // Parking first keeps an Arm made during Refresh from being overwritten.
    m_UpdateInvenLefeTime = kParked;
    Refresh();
    return true;
}

void ListScrollRefresh::Refresh() {
    if (m_Panel) {
        // Passing through 0.999 makes the final 1 a change even when the panel is already opaque.
        m_Panel->setAlpha(0.999f);
        m_Panel->setAlpha(1.0f);
    }
    if (m_Bar) {
        m_Bar->setValue(0.01f);
        m_Bar->setValue(0.0f);
    }
    if (m_Grid) m_Grid->reposition();
    if (m_View) {
        m_View->updatePosition();
        m_View->updateScrollbars();
    }
}
