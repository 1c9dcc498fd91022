#pragma once
// Opens the lobby windows with content for a screenshot (the window registry's preview hook).

namespace engine {
class GameObject;
}

class LobbyPreview {
  public:
    // The lobby as after login: character, background and badges from the profile.
    static void ShowLobby(engine::GameObject& windowRoot);
    // The style list popped up over the lobby.
    static void ShowCharList(engine::GameObject& windowRoot);
};
