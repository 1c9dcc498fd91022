#pragma once
// The nickname change: the typed nickname goes to the server ("changenickname") as typed; the
// server checks it and answers with the nickname as it accepted it, which the profile then shows.
// A refusal is the server's own text in a message box; the window stays open.
#include <string>

#include "engine/routine/Routine.h"
#include "game/core/RegisteredComponent.h"
#include "game/lobby/SocialInputFrame.h"

namespace engine {
class GameObject;
class InputField;
}  // namespace engine

class CreateNickNameWindow : public RegisteredComponent {
  public:
    static constexpr const char* kCommand = "changenickname";
    // The server's longest nickname, in code points.
    static constexpr int kMaxChars = 12;

    bool m_isVisible = false;
    engine::GameObject* m_MainPanel = nullptr;
    engine::InputField* m_MessageInputLabel = nullptr;
    SocialInputFrame m_Frame;

    static engine::GameObject& Build(engine::GameObject& uiRoot);

    // Shows the window and the jewel display.
    void OpenWindow();
    // Hides both when visible.
    void CloseWindow();
    // Sends the typed nickname; an empty field sends nothing.
    void ClickSendMessage();
    engine::Routine REQ_ChangeNickName(std::string nickName);
    // "1": per record the profile's nickname becomes field 1 and the window closes; "0": an empty box.
    std::string RES_ChangeNickName(const std::string& result, const std::string& body);

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void RegisterReplies();
};
