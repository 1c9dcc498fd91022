#include "game/battle/BossStageRewardWindow.h"

#include "engine/core/GameObject.h"
#include "game/core/Main.h"

// Not built yet: the window's parts come in the next commit.
engine::GameObject& BossStageRewardWindow::Build(engine::GameObject& uiRoot) {
    engine::GameObject& root = uiRoot.createChild("BossStageRewardWindow");
    Main::m_BossStageRewardWindow = &root.addComponent<BossStageRewardWindow>();
    return root;
}

void BossStageRewardWindow::OnDestroy() {
    if (Main::m_BossStageRewardWindow == this) Main::m_BossStageRewardWindow = nullptr;
}

void BossStageRewardWindow::ResetGetIndex() { m_GetWeaponIndex = m_GetItemIndex = -1; }
void BossStageRewardWindow::OpenWindow() {}
void BossStageRewardWindow::UpdateWindow() {}
void BossStageRewardWindow::CloseWindow() {}
