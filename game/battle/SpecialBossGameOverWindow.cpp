#include "game/battle/SpecialBossGameOverWindow.h"

#include "engine/core/GameObject.h"
#include "game/core/Main.h"

// Not built yet: the window's parts come in the next commit.
engine::GameObject& SpecialBossGameOverWindow::Build(engine::GameObject& uiRoot) {
    engine::GameObject& root = uiRoot.createChild("SpecialBossGameOverWindow");
    Main::m_SpecialBossGameOverWindow = &root.addComponent<SpecialBossGameOverWindow>();
    return root;
}

void SpecialBossGameOverWindow::OnDestroy() {
    if (Main::m_SpecialBossGameOverWindow == this) Main::m_SpecialBossGameOverWindow = nullptr;
}

void SpecialBossGameOverWindow::OpenWindow() {}
void SpecialBossGameOverWindow::ClickEnd() {}
void SpecialBossGameOverWindow::CloseWindow() {}
