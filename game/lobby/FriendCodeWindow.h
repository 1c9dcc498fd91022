#pragma once
// The friend code: the player's own code to pass on, and a field for a friend's code, sent to the
// server ("recomfriend"). The server decides and mails both players their reward; this window
// credits nothing. Refusals (unknown code, already recommended, one's own code) are message boxes
// and keep the window open with what was typed.
#include <string>

#include "engine/routine/Routine.h"
#include "game/core/RegisteredComponent.h"
#include "game/lobby/SocialInputFrame.h"

namespace engine {
class GameObject;
class InputField;
class Label;
}  // namespace engine

class FriendCodeWindow : public RegisteredComponent {
  public:
    static constexpr const char* kCommand = "recomfriend";
    // Friend codes are 8 digits; blanks around them are the server's to drop.
    static constexpr int kMaxChars = 16;

    bool m_isVisible = false;
    engine::GameObject* m_MainPanel = nullptr;
    engine::InputField* m_MessageInputLabel = nullptr;
    engine::Label* m_MyCodeLabel = nullptr;
    SocialInputFrame m_Frame;

    static engine::GameObject& Build(engine::GameObject& uiRoot);

    // Shows the own code (text 146) and the window.
    void OpenWindow();
    void CloseWindow();
    // Sends the typed code; an empty field sends nothing.
    void ClickSendMessage();
    engine::Routine REQ_RecomFriend(std::string code);
    // "1": text 154 and the window closes; "3", "5", "6": texts 149, 150, 151; "0": an empty box.
    std::string RES_RecomFriend(const std::string& result, const std::string& body);

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void RegisterReplies();
};
