/*
 * Shows the boss stages of one type at a time in a scrolling list with two tabs. Opening the
 * window or clicking a tab leads to UpdateStageList, which refills pooled rows from the boss stage
 * table using the current m_BossStageType. That refill also arms the scroll refresh, which Update
 * then advances each frame.
 */
#include "game/lobby/BossStageListWindow.h"

#include <string>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "game/core/Main.h"
#include "game/lobby/StageListCaptions.h"
#include "game/story/TutorialManager.h"
#include "game/tables/BossStageTable.h"
#include "game/tables/GameTableManager.h"
#include "game/ui/PanelShowManager.h"

engine::GameObject& BossStageListWindow::Build(engine::GameObject& uiRoot) {
    engine::GameObject& root = uiRoot.createChild("BossStageListWindow");
    auto& window = root.addComponent<BossStageListWindow>();
    Main::Register(Main::m_BossStageListWindow, window);
    // The frame comes first because the pool and the scroll refresh below attach to its grid,
    // scroll view and scroll bar.
    window.m_Frame =
        StageListFrame::Build(root, StageListCaptions::kBossTitle,
                              {{StageListCaptions::kAreaBossTab, [&window] { window.ClickAreaBoss(); }},
                               {StageListCaptions::kBossKingTab, [&window] { window.ClickBossKing(); }}},
                              BossStageListSlot::kHeight, [&window] { window.CloseWindow(); });
    window.m_MainPanel = window.m_Frame.m_MainPanel;
    window.m_PanelShowManager = window.m_Frame.m_PanelShowManager;
    window.m_Pool.Attach(window.m_Frame.m_Grid, &BossStageListSlot::Build);
    window.m_ScrollRefresh.Attach(window.m_Frame.m_ScrollView, window.m_Frame.m_ScrollBar,
                                  window.m_Frame.m_Grid);
    window.m_Frame.SelectTab(window.m_BossStageType);
    return root;
}

void BossStageListWindow::OpenWindow() {
    if (m_isVisible) return;
    TutorialManager::WindowOpens(TutorialManager::Hint::BossStageListWindow);
    // Refilling before the slide-in brings locks up to date with stages cleared while the window
    // was closed.
    UpdateStageList();
    if (m_PanelShowManager) m_PanelShowManager->Show();
    m_isVisible = true;
}

void BossStageListWindow::CloseWindow() {
    if (!m_isVisible) return;
    if (m_PanelShowManager) m_PanelShowManager->Hide();
    m_isVisible = false;
}

void BossStageListWindow::UpdateStageList() {
    m_Pool.ReleaseAll();
    int count = 0;
    // Names count up from "Slot100" in table order. Three digits keep alphabetical order equal to
    // table order for up to 900 rows.
    if (GameTableManager* tables = Main::m_GameTableManager)
        for (const auto& bst : tables->m_BST)
            if (bst && bst->m_BossType == m_BossStageType)
                if (BossStageListSlot* slot = m_Pool.Take("Slot" + std::to_string(100 + count++)))
                    slot->SetSlot(bst.get());
    m_Pool.Reposition();
    m_ScrollRefresh.Arm();
    m_Frame.SelectTab(m_BossStageType);
}

// The type must change before the refill, which filters by it.
void BossStageListWindow::ClickAreaBoss() {
    m_BossStageType = kAreaBoss;
    UpdateStageList();
}

void BossStageListWindow::ClickBossKing() {
    m_BossStageType = kBossKing;
    UpdateStageList();
}

void BossStageListWindow::Update() {
    m_ScrollRefresh.Tick(engine::Engine::current().time().deltaTime);
}
