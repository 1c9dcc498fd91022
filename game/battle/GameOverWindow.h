#pragma once
// The game-over window of a normal boss: continue the fight for 50 jewels, or give up and restart the
// normal stage at its current sub-stage. Slides in from above.
#include "game/core/RegisteredComponent.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

class PanelShowManager_Up;

class GameOverWindow : public RegisteredComponent {
  public:
    static constexpr int kContinueJewels = 50;
    static constexpr int kNotEnoughJewelsText = 105;

    bool m_isVisible = false;
    engine::GameObject* m_MainPanel = nullptr;
    PanelShowManager_Up* m_PanelShowManager_Up = nullptr;

    // Slides the panel in; visible.
    void OpenWindow();
    // With at least 50 jewels: pays them, revives the character, closes and resumes the fight
    // (PLAYING). Otherwise queues the message with text 105 and stays open.
    void ClickContinue();
    // Closes, revives the character and restarts the normal stage (type Normal, LOADING).
    void ClickEnd();
    // If visible: slides the panel out; not visible.
    void CloseWindow();

    static engine::GameObject& Build(engine::GameObject& uiRoot);
};
