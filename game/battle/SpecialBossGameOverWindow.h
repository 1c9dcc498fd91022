#pragma once
// The game-over window of the special and ranking bosses: the only way on is back to the lobby.
#include "game/core/RegisteredComponent.h"

namespace engine {
class GameObject;
}

class PanelShowManager_Up;

class SpecialBossGameOverWindow : public RegisteredComponent {
  public:
    bool m_isVisible = false;
    engine::GameObject* m_MainPanel = nullptr;
    PanelShowManager_Up* m_PanelShowManager_Up = nullptr;

    void OpenWindow();
    // Closes and returns to the lobby (LOADINGLOBBY), without revival.
    void ClickEnd();
    void CloseWindow();

    static engine::GameObject& Build(engine::GameObject& uiRoot);
};
