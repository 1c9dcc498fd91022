#include "game/lobby/LobbyPreview.h"

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "game/core/LobbyManager.h"
#include "game/core/LoginWindow.h"
#include "game/core/Main.h"
#include "game/lobby/LobbyCharListWindow.h"
#include "game/lobby/LobbyWindow.h"
#include "game/tables/GameTableManager.h"

namespace {

// The lobby at once, without its first-opening mail request (the login may still be travelling).
void OpenLobbyScene(LobbyWindow& lobby) {
    if (lobby.m_FirstOpen) {
        lobby.m_FirstOpen = false;
        lobby.UpdateLobbyBG();
        lobby.UpdateLobbyChar();
        lobby.UpdateMailCnt();
    }
    lobby.OpenWindow();
}

// Once the login has reached the title, presses its start button the way a player does, so the title
// no longer covers the lobby.
engine::Routine PressStartAfterLogin() {
    auto atTitle = [] {
        return !Main::m_LobbyManager || Main::m_LobbyManager->GetState() == GAMEROOMSTATE::TITLE;
    };
    co_await engine::WaitUntil{atTitle};
    if (Main::m_LobbyManager && Main::m_LoginWindow) Main::m_LoginWindow->ClickStartBtn();
}

// The style list is filled from the talk table; a preview opened before the login has loaded the
// tables fills it again once they are there.
engine::Routine RefillWhenTablesLoaded(LobbyCharListWindow& window) {
    co_await engine::WaitUntil{
        [] { return Main::m_GameTableManager && !Main::m_GameTableManager->m_TKT.empty(); }};
    window.UpdateWindow();
}

void ShowLobbyScene(LobbyWindow* lobby) {
    if (!lobby) return;
    OpenLobbyScene(*lobby);
    engine::Engine::current().routines().start(PressStartAfterLogin(), lobby);
}

}  // namespace

void LobbyPreview::ShowLobby(engine::GameObject& windowRoot) {
    ShowLobbyScene(windowRoot.getComponent<LobbyWindow>());
}

void LobbyPreview::ShowCharList(engine::GameObject& windowRoot) {
    ShowLobbyScene(Main::m_LobbyWindow);
    auto* window = windowRoot.getComponent<LobbyCharListWindow>();
    if (!window) return;
    window->OpenWindow();
    engine::Engine::current().routines().start(RefillWhenTablesLoaded(*window), window);
}
