/*
 * Opens the list windows with believable content when little or nothing of the game is running.
 * Each entry point first makes sure the tables exist, then that the profile has progress, and only
 * then opens the window, because rows are filled from both at the moment of opening. A window that
 * is not on the given root is skipped silently.
 */
#include "game/lobby/StageListPreview.h"

#include "engine/core/GameObject.h"
#include "game/core/Main.h"
#include "game/lobby/BossStageInfoWindow.h"
#include "game/lobby/BossStageListWindow.h"
#include "game/lobby/NormalStageListWindow.h"
#include "game/lobby/StoryListWindow.h"
#include "game/profile/UserData.h"
#include "game/tables/GameTableManager.h"

namespace {

// Window previews may run without the scene's managers: the tables are then read for the preview
// (a disabled manager, so its start-up does not read them a second time under the rows).
void EnsureTables(engine::GameObject& windowRoot) {
    // Tables that are already registered are used as they are, so several previews can run one
    // after another.
    if (Main::m_GameTableManager) return;
    GameTableManager& tables = GameTableManager::Build(windowRoot.createChild("PreviewTables"));
    tables.setEnabled(false);
    tables.LoadGameTable();
}

void GiveFreshProfileProgress() {
    UserData* user = Main::m_UserData;
    // Zero is taken as the sign of a fresh profile; any other value is left untouched, so a
    // profile with progress keeps its own numbers.
    if (!user || user->m_MaxClearStageIndex != 0) return;
    // Stages count from 0, so 5 opens the first six, and 3 puts the current stage among them.
    user->m_MaxClearStageIndex = 5;
    user->m_CurStageIndex = 3;
    user->m_MaxClearBossStageIndex = 4;
    user->m_CurBP = 2;
}

}  // namespace

void StageListPreview::ShowNormalStageList(engine::GameObject& windowRoot) {
    EnsureTables(windowRoot);
    GiveFreshProfileProgress();
    if (auto* window = windowRoot.getComponent<NormalStageListWindow>()) window->OpenWindow();
}

void StageListPreview::ShowBossStageList(engine::GameObject& windowRoot) {
    EnsureTables(windowRoot);
    GiveFreshProfileProgress();
    if (auto* window = windowRoot.getComponent<BossStageListWindow>()) window->OpenWindow();
}

void StageListPreview::ShowBossStageInfo(engine::GameObject& windowRoot) {
    EnsureTables(windowRoot);
    GiveFreshProfileProgress();
    // The list opens first so that the details come to lie over it. It is reached through Main,
    // while the details window is looked up on the given root.
    if (Main::m_BossStageListWindow) Main::m_BossStageListWindow->OpenWindow();
    auto* window = windowRoot.getComponent<BossStageInfoWindow>();
    GameTableManager* tables = Main::m_GameTableManager;
    if (window && tables) window->OpenWindow(tables->Find_BST_Table(0));
}

void StageListPreview::ShowStoryList(engine::GameObject& windowRoot) {
    EnsureTables(windowRoot);
    GiveFreshProfileProgress();
    if (auto* window = windowRoot.getComponent<StoryListWindow>()) window->OpenWindow();
}
