/*
 * Lists the stages that have a story and keeps the rows in a pool for reuse. Build wires the
 * frame, the pool and the scroll refresh together; after that, opening the window or pressing a
 * tab goes through UpdateStoryList, which takes the rows back and hands them out anew. Update then
 * drives the scroll refresh that each refill has armed.
 */
#include "game/lobby/StoryListWindow.h"

#include <string>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "game/core/Main.h"
#include "game/lobby/StageListCaptions.h"
#include "game/story/TutorialManager.h"
#include "game/tables/GameTableManager.h"
#include "game/tables/StageTable.h"
#include "game/ui/PanelShowManager.h"

engine::GameObject& StoryListWindow::Build(engine::GameObject& uiRoot) {
    engine::GameObject& root = uiRoot.createChild("StoryListWindow");
    auto& window = root.addComponent<StoryListWindow>();
    Main::Register(Main::m_StoryListWindow, window);
    window.m_Frame =
        StageListFrame::Build(root, StageListCaptions::kStoryTitle,
                              {{StageListCaptions::kStoryAreaBossTab, [&window] { window.ClickAreaBoss(); }},
                               {StageListCaptions::kStoryBossKingTab, [&window] { window.ClickBossKing(); }}},
                              StoryListSlot::kHeight, [&window] { window.CloseWindow(); });
    window.m_MainPanel = window.m_Frame.m_MainPanel;
    window.m_PanelShowManager = window.m_Frame.m_PanelShowManager;
    // The pool and the scroll refresh take their pointers from the frame, so both are attached
    // only after it has been built.
    window.m_Pool.Attach(window.m_Frame.m_Grid, &StoryListSlot::Build);
    window.m_ScrollRefresh.Attach(window.m_Frame.m_ScrollView, window.m_Frame.m_ScrollBar,
                                  window.m_Frame.m_Grid);
    window.m_Frame.SelectTab(window.m_BossStageType);
    return root;
}

void StoryListWindow::OpenWindow() {
    if (m_isVisible) return;
    TutorialManager::WindowOpens(TutorialManager::Hint::StoryListWindow);
    // Filled before the panel slides in, so the rows already match the profile's progress when
    // they come into sight.
    UpdateStoryList();
    if (m_PanelShowManager) m_PanelShowManager->Show();
    m_isVisible = true;
}

void StoryListWindow::CloseWindow() {
    if (!m_isVisible) return;
    if (m_PanelShowManager) m_PanelShowManager->Hide();
    m_isVisible = false;
}

void StoryListWindow::UpdateStoryList() {
    m_Pool.ReleaseAll();
    int count = 0;
    if (GameTableManager* tables = Main::m_GameTableManager)
        for (const auto& sst : tables->m_SST)
            if (sst && !sst->Talk[0].empty())
                if (StoryListSlot* slot = m_Pool.Take("Slot" + std::to_string(100 + count++)))
                    slot->SetSlot(sst.get());
    m_Pool.Reposition();
    // Armed after the rows have been placed, since the refresh concerns the new layout.
    m_ScrollRefresh.Arm();
    m_Frame.SelectTab(m_BossStageType);
}

// Both tabs refill the same list; only the tab drawn in gold differs.
void StoryListWindow::ClickAreaBoss() {
    m_BossStageType = 0;
    UpdateStoryList();
}

void StoryListWindow::ClickBossKing() {
    m_BossStageType = 1;
    UpdateStoryList();
}

void StoryListWindow::Update() {
    m_ScrollRefresh.Tick(engine::Engine::current().time().deltaTime);
}
