#include "game/story/TalkWindowManager.h"

#include "engine/core/GameObject.h"
#include "game/core/Main.h"

void TalkWindowManager::OpenWindow(const std::vector<std::string>&, int) {}
void TalkWindowManager::ClickBtn() {}
void TalkWindowManager::ShowNextSpeech() {}
void TalkWindowManager::CloseWindow() {}
void TalkWindowManager::AttachFaceObj(int, engine::GameObject*) {}
bool TalkWindowManager::ApplyLine(const std::string&) { return false; }
void TalkWindowManager::SetTalking(bool) {}
void TalkWindowManager::UpdateSpeaker() {}
void TalkWindowManager::LoadPendingObject() {}
void TalkWindowManager::ShowPanels() {}

engine::GameObject& TalkWindowManager::Build(engine::GameObject& uiRoot) {
    engine::GameObject& root = uiRoot.createChild("TalkWindowManager");
    Main::m_TalkWindowManager = &root.addComponent<TalkWindowManager>();
    return root;
}

void TalkWindowManager::OnDestroy() {
    if (Main::m_TalkWindowManager == this) Main::m_TalkWindowManager = nullptr;
}
