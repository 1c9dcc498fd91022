/*
 * Shows one special boss stage and lets the player pay to enter it. OpenWindow stores the table
 * row before UpdateWindow runs, because UpdateWindow and ShowBossModel read m_pBST without
 * checking it. The window does not own the row, only points at it, and keeps the pointer after
 * closing. ClickEnter then uses that row for the price.
 */
#include "game/lobby/BossStageInfoWindow.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/model/Model.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/battle/BPBar.h"
#include "game/battle/CharSortOrderController.h"
#include "game/battle/StageManager.h"
#include "game/core/CommonFuctions.h"
#include "game/core/ErrorList.h"
#include "game/core/Main.h"
#include "game/lobby/BossStageListWindow.h"
#include "game/lobby/StageListFrame.h"
#include "game/profile/UserData.h"
#include "game/tables/BossStageTable.h"
#include "game/tables/GameTableManager.h"

void BossStageInfoWindow::OpenWindow(BossStageTable* _pBST) {
    if (!_pBST) {
        engine::Log::warning("boss stage details: no boss stage to show");
        return;
    }
    m_pBST = _pBST;
    if (Main::m_UserData) Main::m_UserData->m_CurBossStageIndex = _pBST->m_Index;
    // Filled before the panel is shown, so the previous boss is not seen for a moment.
    UpdateWindow();
    if (m_MainPanel) m_MainPanel->setActive(true);
    m_isVisible = true;
}

void BossStageInfoWindow::CloseWindow() {
    if (!m_isVisible) return;
    if (m_MainPanel) m_MainPanel->setActive(false);
    m_isVisible = false;
}

void BossStageInfoWindow::ClickEnter() {
    UserData* user = Main::m_UserData;
    if (!m_pBST || !user) return;
    const int need = m_pBST->m_NeedBP;
    // Exactly enough is accepted: 5 BP against a cost of 5 enters and leaves 0.
    if (user->m_CurBP < need) return;
    user->m_CurBP = user->m_CurBP - need;
    if (Main::m_BPBar) Main::m_BPBar->UpdateBP(false);
    // Both lobby windows are closed before the battle starts, so neither stays open over it.
    CloseWindow();
    if (Main::m_BossStageListWindow) Main::m_BossStageListWindow->CloseWindow();
    if (Main::m_StageManager) Main::m_StageManager->EnterStage(StageType::SpecialBoss);
}

void BossStageInfoWindow::UpdateWindow() {
    const BossStageTable& bst = *m_pBST;
    const size_t language = static_cast<size_t>(ErrorList::CurrentLanguageIndex());
    if (m_NameLabel) StageListFrame::SetFittedText(*m_NameLabel, bst.m_Name[language], 36, 440);
    if (m_GradeSprite) {
        const int grade = bst.m_StageGrade;
        m_GradeSprite->setSpriteName(CommonFuctions::GetGradeSpriteFileName(grade));
        // The star strip is 26 units per star plus 4, 30 high.
        const float height = m_GradeSprite->size().y;
        // Keeps the strip's proportions at the current height. Grade 3 at height 30 gives 30 * (26
        // * 3 + 4) / 30 = 82 wide; a grade below 1 is sized as one star, 30 wide.
        m_GradeSprite->setSize(
            {height * (26.f * static_cast<float>(grade < 1 ? 1 : grade) + 4.f) / 30.f, height});
    }
    ShowBossModel();
    BossStageListSlot::ShowDrops(bst, m_DropWeapon, m_DropItems);
    if (m_DropPointLabel)
        m_DropPointLabel->setText(
            CommonFuctions::FormatText("x{0}", std::to_string(static_cast<int>(bst.m_DropPoint))));
    if (m_NeedBPLabel)
        m_NeedBPLabel->setText(
            CommonFuctions::FormatText("-{0}", std::to_string(static_cast<int>(bst.m_NeedBP))));
}

void BossStageInfoWindow::ShowBossModel() {
    if (!m_ModelRoot) return;
    // Done before the lookup, so an unknown boss leaves the stage empty instead of showing the
    // last one.
    m_ModelRoot->destroyChildren();
    const PetTable* boss = Main::m_GameTableManager
                               ? Main::m_GameTableManager->Find_PET_Table(m_pBST->m_SpawnBossIndex)
                               : nullptr;
    if (!boss) {
        engine::Log::warnOnce("boss details model " + std::to_string(m_pBST->m_SpawnBossIndex),
                              "boss stage details: no creature " + std::to_string(m_pBST->m_SpawnBossIndex) +
                                  " in the pet table");
        return;
    }
    engine::Model::instantiate(*m_ModelRoot, boss->m_ModelingFileName);
    // Has to follow the instantiation, since the new model's parts do not exist before it.
    if (m_ModelSortOrder) m_ModelSortOrder->UpdateSortOrder();
}
