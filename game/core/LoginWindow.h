#pragma once
// The title screen: the logo, two per-language ribbons, the start button, the player's nickname and
// the device id. The room-state machine opens it in TITLE; the start button moves it to LOBBY.
#include "game/core/RegisteredComponent.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine
class LanguageWidgetSprite;

class LoginWindow : public RegisteredComponent {
  public:
    bool m_isVisible = false;
    engine::GameObject* m_MainPanel = nullptr;
    engine::GameObject* m_TitleSprite = nullptr;
    LanguageWidgetSprite* m_LanguageSprite1 = nullptr;
    LanguageWidgetSprite* m_LanguageSprite2 = nullptr;
    engine::Label* m_NickNameLabel = nullptr;
    engine::Label* m_TaglineLabel = nullptr;
    engine::Label* m_StartLabel = nullptr;

    // Refreshes the per-language pictures and captions and shows the title screen.
    void OpenWindow();
    void CloseWindow();
    // Asks the room-state machine for the lobby (its entry action runs at the machine's next step).
    void ClickStartBtn();

    // Builds the title screen (hidden) under the interface root and fills Main::m_LoginWindow.
    static engine::GameObject& Build(engine::GameObject& uiRoot);

  protected:
    // Hands the nickname label to the profile when the profile has none.
    void Start() override;

  private:
    void RefreshCaptions();
};
