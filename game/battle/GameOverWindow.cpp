#include "game/battle/GameOverWindow.h"

#include "engine/core/GameObject.h"
#include "game/core/Main.h"

// Not built yet: the window's parts come in the next commit.
engine::GameObject& GameOverWindow::Build(engine::GameObject& uiRoot) {
    engine::GameObject& root = uiRoot.createChild("GameOverWindow");
    Main::m_GameOverWindow = &root.addComponent<GameOverWindow>();
    return root;
}

void GameOverWindow::OnDestroy() {
    if (Main::m_GameOverWindow == this) Main::m_GameOverWindow = nullptr;
}

void GameOverWindow::OpenWindow() {}
void GameOverWindow::ClickContinue() {}
void GameOverWindow::ClickEnd() {}
void GameOverWindow::CloseWindow() {}
