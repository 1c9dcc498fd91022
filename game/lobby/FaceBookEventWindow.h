#pragma once
// The one-time promotion: a button that opens the game's social page in the browser, where the code
// is posted, and a field for the code. The right code (exact, letter case included) pays 1000 jewels
// once: the profile marks the promotion taken, and the lobby's promotion button, shown only until
// then, goes away. A wrong code says so and changes nothing.
#include "game/core/RegisteredComponent.h"
#include "game/lobby/SocialInputFrame.h"
#include "game/lobby/SocialSettings.h"

namespace engine {
class GameObject;
class InputField;
}  // namespace engine

class FaceBookEventWindow : public RegisteredComponent {
  public:
    static constexpr int kRewardJewels = 1000;
    static constexpr int kWrongCodeText = 158;
    static constexpr int kRewardText = 159;
    static constexpr int kMaxChars = 32;

    bool m_isVisible = false;
    engine::GameObject* m_MainPanel = nullptr;
    engine::InputField* m_MessageInputLabel = nullptr;
    SocialInputFrame m_Frame;
    SocialSettings m_Settings;

    static engine::GameObject& Build(engine::GameObject& uiRoot);

    void OpenWindow();
    void CloseWindow();
    // Opens the social page (m_Settings.socialPageUrl) in the browser.
    void ClickGetCode();
    // Checks the typed code; an empty field does nothing.
    void ClickSendMessage();
};
