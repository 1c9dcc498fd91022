#include "game/battle/CharTalkWindow.h"

#include "engine/core/GameObject.h"
#include "game/core/Main.h"

// Not built yet: the window's parts come in the next commit.
engine::GameObject& CharTalkWindow::Build(engine::GameObject& uiRoot) {
    engine::GameObject& root = uiRoot.createChild("CharTalkWindow");
    Main::m_CharTalkWindow = &root.addComponent<CharTalkWindow>();
    return root;
}

void CharTalkWindow::OnDestroy() {
    if (Main::m_CharTalkWindow == this) Main::m_CharTalkWindow = nullptr;
}

void CharTalkWindow::ShowSpecialTalk(int) {}
void CharTalkWindow::ShowTalk(const std::string&) {}
void CharTalkWindow::Hide() {}
void CharTalkWindow::Hide2() {}
void CharTalkWindow::TickChatter(float) {}
void CharTalkWindow::Update() {}
void CharTalkWindow::ShowRandomChatter() {}
