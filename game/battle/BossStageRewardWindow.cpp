/*
 * Shows the possible drops of a boss stage, filtered by what this fight yielded. The two m_Get
 * indices have to be set before OpenWindow, which looks up the row and has UpdateWindow compare it
 * with them. Closing leaves them as they are, so ResetGetIndex must run before the next fight.
 */
#include "game/battle/BossStageRewardWindow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "game/core/Main.h"
#include "game/profile/UserData.h"
#include "game/tables/GameTableManager.h"

void BossStageRewardWindow::ResetGetIndex() {
    m_GetWeaponIndex = m_GetItemIndex = -1;
}

void BossStageRewardWindow::OpenWindow() {
    // Cleared first so that a failed lookup cannot show the previous stage's row.
    m_pBST = nullptr;
    if (Main::m_GameTableManager && Main::m_UserData)
        m_pBST = Main::m_GameTableManager->Find_BST_Table(Main::m_UserData->m_CurBossStageIndex);
    if (!m_pBST) engine::Log::info("BossStageRewardWindow: no boss stage row; the window shows no drops");
    UpdateWindow();
    if (m_MainPanel) m_MainPanel->setActive(true);
    m_isVisible = true;
}

void BossStageRewardWindow::UpdateWindow() {
    if (!m_pBST) {
        m_DropWeaponSlot.SetVisible(false);
        for (DropIconSlot& slot : m_DropItemListSlot) slot.SetVisible(false);
        if (m_DropPointLabel) m_DropPointLabel->setText("x0");
        return;
    }
    m_DropWeaponSlot.SetIndex(m_pBST->m_iDropWeaponIndex);
    m_DropWeaponSlot.SetVisible(m_pBST->m_iDropWeaponIndex == m_GetWeaponIndex);
    for (size_t i = 0; i < m_DropItemListSlot.size(); ++i) {
        DropIconSlot& slot = m_DropItemListSlot[i];
        // A row may list fewer items than there are slots; the spare slots are hidden.
        if (i >= m_pBST->m_iDropItemIndex.size()) {
            slot.SetVisible(false);
            continue;
        }
        const int entry = m_pBST->m_iDropItemIndex[i];
        slot.SetIndex(entry);
        // With items {12, 15} in the row and 15 obtained, the second slot alone is shown.
        slot.SetVisible(entry == m_GetItemIndex);
    }
    if (m_DropPointLabel)
        m_DropPointLabel->setText("x" + std::to_string(static_cast<int>(m_pBST->m_DropPoint)));
}

void BossStageRewardWindow::CloseWindow() {
    if (!m_isVisible) return;
    if (m_MainPanel) m_MainPanel->setActive(false);
    m_isVisible = false;
}
