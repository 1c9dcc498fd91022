/*
 * Opens and closes the pet card exchange and fills its list from the pet table. The rows come from
 * a pool and are handed out afresh on each fill, while the owned count is read from the item table
 * every time it is drawn. m_isVisible guards opening and closing against repeated calls.
 */
#include "game/growth/ChangeCardWindow.h"

#include <algorithm>
#include <string>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "game/core/CommonFuctions.h"
#include "game/core/ErrorList.h"
#include "game/core/Main.h"
#include "game/story/TutorialManager.h"
#include "game/tables/GameTableManager.h"
#include "game/ui/PanelShowManager_Scale.h"

int ChangeCardWindow::OwnedChangeCards() {
    const ItemTable* cards =
        Main::m_GameTableManager ? Main::m_GameTableManager->Find_ITM_Table(kPetChangeCardItem) : nullptr;
    return cards ? std::max(cards->m_CurCnt, 0) : 0;
}

void ChangeCardWindow::OpenWindow() {
    if (m_isVisible) return;
    TutorialManager::WindowOpens(TutorialManager::Hint::ChangeCardWindow);
    // Filled before the panel shows, so the pop-up never starts with the rows of the last visit.
    UpdateWindow();
    if (m_PanelShowManager)
        m_PanelShowManager->Show();
    else if (m_MainPanel)
        m_MainPanel->setActive(true);
    m_isVisible = true;
}

void ChangeCardWindow::CloseWindow() {
    if (!m_isVisible) return;
    m_isVisible = false;
    if (m_PanelShowManager)
        m_PanelShowManager->Hide();
    else if (m_MainPanel)
        m_MainPanel->setActive(false);
}

void ChangeCardWindow::UpdateWindow() {
    UpdateLeftCardCntLabel();
    // All rows go back to the pool first; otherwise rows from the previous fill would stay taken.
    m_Pool.ReleaseAll();
    if (GameTableManager* tables = Main::m_GameTableManager) {
        int position = 0;
        for (const auto& pet : tables->m_PET) {
            if (!pet || pet->m_CurRank <= 0) continue;
            // Counting from 1000 keeps the names equally long (Slot1000, Slot1001), so sorting by
            // name matches table order; skipped pets use no number.
            if (ChangeCardSlot* slot = m_Pool.Take("Slot" + std::to_string(1000 + position++)))
                slot->SetData(pet.get());
        }
    }
    m_Pool.Reposition();
    // Armed after the rows are placed; Update then feeds it the frame time.
    m_ScrollRefresh.Arm(kScrollRefreshDelay);
}

void ChangeCardWindow::UpdateLeftCardCntLabel() {
    if (m_LeftCardCntLabel)
        m_LeftCardCntLabel->setText(CommonFuctions::FormatText(ErrorList::GetErrorText(kTextCardsOwned),
                                                               std::to_string(OwnedChangeCards())));
}

void ChangeCardWindow::Update() {
    m_ScrollRefresh.Tick(engine::Engine::current().time().deltaTime);
}
