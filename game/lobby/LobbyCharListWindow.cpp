/*
 * Shows and hides the lobby style list and fills it from the talk table. Opening refills the
 * pooled rows before the panel appears, so locks follow the player's current level. A fill also
 * arms the scroll refresh, which the frame update then ticks, while a changed choice only moves
 * the rings and leaves rows and scrolling alone.
 */
#include "game/lobby/LobbyCharListWindow.h"

#include <string>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "game/battle/MyStat.h"
#include "game/core/Main.h"
#include "game/tables/GameTableManager.h"
#include "game/ui/PanelShowManager_Scale.h"

void LobbyCharListWindow::OpenWindow() {
    if (m_isVisible) return;
    m_isVisible = true;
    UpdateWindow();
    if (m_PanelShowManager)
        m_PanelShowManager->Show();
    else if (m_MainPanel)
        m_MainPanel->setActive(true);
}

void LobbyCharListWindow::CloseWindow() {
    if (!m_isVisible) return;
    m_isVisible = false;
    // Main::m_ItemInfoWindow->CloseWindow() once the item information window exists.
    if (m_PanelShowManager)
        m_PanelShowManager->Hide();
    else if (m_MainPanel)
        m_MainPanel->setActive(false);
}

void LobbyCharListWindow::UpdateWindow() {
    m_Pool.ReleaseAll();
    if (Main::m_GameTableManager) {
        const int level = MyStat::GetPlayerLevel();
        int position = 0;
        for (const auto& row : Main::m_GameTableManager->m_TKT) {
            if (!row || row->m_ShowList == 0) continue;
            // Counting from 1000 keeps the names at four digits for the first 9000 rows, so name
            // order equals table order; Slot10 would sort before Slot9.
            if (LobbyCharListSlot* slot = m_Pool.Take("Slot" + std::to_string(1000 + position++)))
                slot->UpdateSlot(row.get(), level);
        }
    }
    m_Pool.Reposition();
    m_ScrollRefresh.Arm();
}

void LobbyCharListWindow::UpdateSelection() {
    for (LobbyCharListSlot* slot : m_Pool.UsedSlots()) slot->UpdateSelected();
}

void LobbyCharListWindow::Update() {
    m_ScrollRefresh.Tick(engine::Engine::current().time().deltaTime);
}
