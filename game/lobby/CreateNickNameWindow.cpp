/*
 * Lets the player type a new nickname and sends it to the server. ClickSendMessage starts the
 * request routine, and the answer comes back through the handler registered for kCommand, which
 * updates the profile and closes the window. The jewel display opens and closes along with this
 * window.
 */
#include "game/lobby/CreateNickNameWindow.h"

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "game/core/Main.h"
#include "game/core/MessageBoxManager.h"
#include "game/economy/JewelWindow.h"
#include "game/lobby/ServerCommand.h"
#include "game/lobby/SocialCaptions.h"
#include "game/profile/UserData.h"

engine::GameObject& CreateNickNameWindow::Build(engine::GameObject& uiRoot) {
    engine::GameObject& root = uiRoot.createChild("CreateNickNameWindow");
    auto& window = root.addComponent<CreateNickNameWindow>();
    Main::Register(Main::m_CreateNickNameWindow, window);
    window.m_Frame = SocialInputFrame::Build(root, {.titleId = SocialCaptions::kNickTitle,
                                                    .descriptionId = SocialCaptions::kNickNote,
                                                    .hintId = SocialCaptions::kNickHint,
                                                    .sendId = SocialCaptions::kNickSend,
                                                    .maxChars = kMaxChars,
                                                    .onSend = [&window] { window.ClickSendMessage(); },
                                                    .onClose = [&window] { window.CloseWindow(); }});
    window.m_MainPanel = window.m_Frame.m_MainPanel;
    window.m_MessageInputLabel = window.m_Frame.m_Input;
    return root;
}

void CreateNickNameWindow::Start() {
    RegisterReplies();
}

// The handler captures this window, so it must be dropped before the window goes away, or a later
// reply would call into a destroyed object.
void CreateNickNameWindow::OnDestroy() {
    ServerCommand::Forget(kCommand);
}

void CreateNickNameWindow::RegisterReplies() {
    ServerCommand::Handle(
        kCommand, [this](const std::string& r, const std::string& b) { return RES_ChangeNickName(r, b); });
}

void CreateNickNameWindow::OpenWindow() {
    if (Main::m_JewelWindow) Main::m_JewelWindow->OpenWindow();
    m_Frame.Show(true);
    m_isVisible = true;
}

void CreateNickNameWindow::CloseWindow() {
    if (!m_isVisible) return;
    if (Main::m_JewelWindow) Main::m_JewelWindow->CloseWindow();
    m_Frame.Show(false);
    m_isVisible = false;
}

void CreateNickNameWindow::ClickSendMessage() {
    if (m_Frame.IsEmpty()) return;
    engine::Engine::current().routines().start(REQ_ChangeNickName(m_Frame.Text()), this);
}

// The nickname is taken by value because a routine can outlive the caller's temporary string, and
// its own copy survives the wait.
engine::Routine CreateNickNameWindow::REQ_ChangeNickName(std::string nickName) {
    RegisterReplies();
    engine::Routine exchange = ServerCommand::Send(kCommand, {{"NickName", nickName}});
    co_await exchange;
}

std::string CreateNickNameWindow::RES_ChangeNickName(const std::string& result, const std::string& body) {
    if (result == "0" && Main::m_MessageBoxManager)
        Main::m_MessageBoxManager->Add_Message(GameMessageType::NorMessage, "");
    // Any other result is handed back with the profile and the window untouched.
    if (result != "1") return result;
    // Field 1 is read only if the record has at least two fields, but a shorter record still
    // closes the window. A reply without records leaves it open. With several records the last
    // nickname wins, and repeated CloseWindow calls do nothing.
    for (const std::vector<std::string>& fields : ServerCommand::Records(body)) {
        // The nickname as the server accepted it, not as it was typed.
        if (fields.size() > 1 && Main::m_UserData) Main::m_UserData->SetNickName(fields[1]);
        CloseWindow();
    }
    return result;
}
