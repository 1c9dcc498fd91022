/*
 * Shows the player's own code and sends a typed friend's code to the server. A press on send
 * starts a coroutine that sends the code and waits; the answer comes back through the handler
 * registered under kCommand, which turns the result code into message boxes and closes the window
 * on acceptance. Build has to run before the other methods, since it fills the frame and the label
 * pointer they use.
 */
#include "game/lobby/FriendCodeWindow.h"

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "game/core/CommonFuctions.h"
#include "game/core/ErrorList.h"
#include "game/core/Main.h"
#include "game/core/MessageBoxManager.h"
#include "game/core/WindowParts.h"
#include "game/lobby/ServerCommand.h"
#include "game/lobby/SocialCaptions.h"
#include "game/profile/UserData.h"

namespace {

constexpr int kOwnCodeText = 146;
constexpr int kAcceptedText = 154;

void QueueMessage(const std::string& text) {
    if (Main::m_MessageBoxManager) Main::m_MessageBoxManager->Add_Message(GameMessageType::NorMessage, text);
}

// The refusals the server answers with their own result code.
int RefusalText(const std::string& result) {
    // 0 stands for "no refusal text", which the caller tests before queueing: "5" gives 150, while
    // "0", "1" and codes not listed here give 0.
    if (result == "3") return 149;
    if (result == "5") return 150;
    if (result == "6") return 151;
    return 0;
}

}  // namespace

engine::GameObject& FriendCodeWindow::Build(engine::GameObject& uiRoot) {
    engine::GameObject& root = uiRoot.createChild("FriendCodeWindow");
    auto& window = root.addComponent<FriendCodeWindow>();
    Main::Register(Main::m_FriendCodeWindow, window);
    window.m_Frame = SocialInputFrame::Build(root, {.titleId = SocialCaptions::kFriendTitle,
                                                    .descriptionId = SocialCaptions::kFriendDescription,
                                                    .hintId = SocialCaptions::kFriendHint,
                                                    .sendId = SocialCaptions::kFriendSend,
                                                    .maxChars = kMaxChars,
                                                    .cardHeight = 600,
                                                    .onSend = [&window] { window.ClickSendMessage(); },
                                                    .onClose = [&window] { window.CloseWindow(); }});
    window.m_MainPanel = window.m_Frame.m_MainPanel;
    window.m_MessageInputLabel = window.m_Frame.m_Input;
    window.m_MyCodeLabel = &WindowParts::AddLabel(
        *window.m_Frame.m_Card,
        {.name = "MyCode", .fontSize = 30, .position = {0, -70, 0}, .depth = 3, .size = {500, 0}});
    window.m_MyCodeLabel->setBold(true);
    window.m_MyCodeLabel->setColor(engine::Color::rgb255(255, 229, 138));
    return root;
}

void FriendCodeWindow::Start() {
    RegisterReplies();
}

void FriendCodeWindow::RegisterReplies() {
    ServerCommand::Handle(
        kCommand, [this](const std::string& r, const std::string& b) { return RES_RecomFriend(r, b); });
}

void FriendCodeWindow::OnDestroy() {
    // The handler holds this component's address, so it is removed before the component goes away.
    ServerCommand::Forget(kCommand);
}

void FriendCodeWindow::OpenWindow() {
    // Without a loaded profile the window still opens and shows the code as 0.
    const int32_t code = Main::m_UserData ? Main::m_UserData->m_RecomCode : 0;
    m_MyCodeLabel->setText(
        CommonFuctions::FormatText(ErrorList::GetErrorText(kOwnCodeText), std::to_string(code)));
    m_Frame.Show(true);
    m_isVisible = true;
}

void FriendCodeWindow::CloseWindow() {
    if (!m_isVisible) return;
    m_Frame.Show(false);
    m_isVisible = false;
}

void FriendCodeWindow::ClickSendMessage() {
    if (m_Frame.IsEmpty()) return;
    engine::Engine::current().routines().start(REQ_RecomFriend(m_Frame.Text()), this);
}

// The code is taken by value so that the coroutine owns its copy; the string passed in by
// ClickSendMessage is a temporary.
engine::Routine FriendCodeWindow::REQ_RecomFriend(std::string code) {
    // Registering again here keeps the request from depending on Start having run already.
    RegisterReplies();
    engine::Routine exchange = ServerCommand::Send(kCommand, {{"RecomCode", code}});
    co_await exchange;
}

std::string FriendCodeWindow::RES_RecomFriend(const std::string& result, const std::string& body) {
    if (result == "0") QueueMessage("");
    if (const int text = RefusalText(result)) QueueMessage(ErrorList::GetErrorText(text));
    if (result != "1") return result;
    // Each record queues one accepted box, so two records give two boxes, but only the first
    // CloseWindow acts because it clears m_isVisible. With no records nothing is queued and the
    // window stays open.
    for (size_t i = 0; i < ServerCommand::Records(body).size(); ++i) {
        QueueMessage(ErrorList::GetErrorText(kAcceptedText));
        CloseWindow();
    }
    return result;
}
