#include "game/battle/NormalStageClearWindow.h"

#include "engine/core/GameObject.h"
#include "game/core/Main.h"

// Not built yet: the window's parts come in the next commit.
engine::GameObject& NormalStageClearWindow::Build(engine::GameObject& uiRoot) {
    engine::GameObject& root = uiRoot.createChild("NormalStageClearWindow");
    Main::m_NormalStageClearWindow = &root.addComponent<NormalStageClearWindow>();
    return root;
}

void NormalStageClearWindow::OnDestroy() {
    if (Main::m_NormalStageClearWindow == this) Main::m_NormalStageClearWindow = nullptr;
}

void NormalStageClearWindow::OpenWindow() {}
void NormalStageClearWindow::CloseWindow() {}
