#pragma once
// A message to the game's operators ("sendmessage"), sent as typed; the server checks and stores
// it. The window closes once the server has it; a refusal is the server's own text in a message box.
#include <string>

#include "engine/routine/Routine.h"
#include "game/core/RegisteredComponent.h"
#include "game/lobby/SocialInputFrame.h"

namespace engine {
class GameObject;
class InputField;
}  // namespace engine

class SendMessageWindow : public RegisteredComponent {
  public:
    static constexpr const char* kCommand = "sendmessage";
    // The server's longest message, in code points.
    static constexpr int kMaxChars = 500;

    bool m_isVisible = false;
    engine::GameObject* m_MainPanel = nullptr;
    engine::InputField* m_MessageInputLabel = nullptr;
    SocialInputFrame m_Frame;

    static engine::GameObject& Build(engine::GameObject& uiRoot);

    // Shows the window and the jewel display.
    void OpenWindow();
    // Hides both when visible.
    void CloseWindow();
    // Sends the typed message; an empty field sends nothing.
    void ClickSendMessage();
    engine::Routine REQ_SendMessage(std::string message);
    // "1": the window closes (per record); "0": an empty box.
    std::string RES_SendMessage(const std::string& result, const std::string& body);

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void RegisterReplies();
};
