/*
 * Puts a SocialInputFrame on a new object and ties its send and close callbacks to this component.
 * Sending starts a coroutine that hands the text to ServerCommand; the reply comes back through
 * the handler registered for kCommand, which closes the window on "1". The window and the jewel
 * display open and close together, with m_isVisible recording the state.
 */
#include "game/lobby/SendMessageWindow.h"

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "game/core/Main.h"
#include "game/core/MessageBoxManager.h"
#include "game/economy/JewelWindow.h"
#include "game/lobby/ServerCommand.h"
#include "game/lobby/SocialCaptions.h"

engine::GameObject& SendMessageWindow::Build(engine::GameObject& uiRoot) {
    engine::GameObject& root = uiRoot.createChild("SendMessageWindow");
    auto& window = root.addComponent<SendMessageWindow>();
    Main::Register(Main::m_SendMessageWindow, window);
    window.m_Frame = SocialInputFrame::Build(root, {.titleId = SocialCaptions::kMessageTitle,
                                                    .hintId = SocialCaptions::kMessageHint,
                                                    .sendId = SocialCaptions::kMessageSend,
                                                    .maxChars = kMaxChars,
                                                    .inputHeight = 260,
                                                    .cardHeight = 580,
                                                    .onSend = [&window] { window.ClickSendMessage(); },
                                                    .onClose = [&window] { window.CloseWindow(); }});
    window.m_MainPanel = window.m_Frame.m_MainPanel;
    window.m_MessageInputLabel = window.m_Frame.m_Input;
    return root;
}

void SendMessageWindow::Start() {
    RegisterReplies();
}

void SendMessageWindow::OnDestroy() {
    // The registered handler captures this, so it has to be removed before the component goes
    // away.
    ServerCommand::Forget(kCommand);
}

void SendMessageWindow::RegisterReplies() {
    ServerCommand::Handle(
        kCommand, [this](const std::string& r, const std::string& b) { return RES_SendMessage(r, b); });
}

void SendMessageWindow::OpenWindow() {
    if (Main::m_JewelWindow) Main::m_JewelWindow->OpenWindow();
    m_Frame.Show(true);
    m_isVisible = true;
}

void SendMessageWindow::CloseWindow() {
    // Keeps a repeated call from closing the jewel display again for a window that is already
    // hidden.
    if (!m_isVisible) return;
    if (Main::m_JewelWindow) Main::m_JewelWindow->CloseWindow();
    m_Frame.Show(false);
    m_isVisible = false;
}

void SendMessageWindow::ClickSendMessage() {
    if (m_Frame.IsEmpty()) return;
    engine::Engine::current().routines().start(REQ_SendMessage(m_Frame.Text()), this);
}

// The message is taken by value because the coroutine outlives the temporary string made in
// ClickSendMessage.
engine::Routine SendMessageWindow::REQ_SendMessage(std::string message) {
    // Handle has no effect without a server layer, so the registration from Start may not have
    // taken; repeating it just replaces the handler.
    RegisterReplies();
    engine::Routine exchange = ServerCommand::Send(kCommand, {{"Message", message}});
    co_await exchange;
}

std::string SendMessageWindow::RES_SendMessage(const std::string& result, const std::string& body) {
    if (result == "0" && Main::m_MessageBoxManager)
        Main::m_MessageBoxManager->Add_Message(GameMessageType::NorMessage, "");
    if (result != "1") return result;
    // With three records the first call hides the window and the other two return at the
    // m_isVisible check; with no records it stays open.
    for (size_t i = 0; i < ServerCommand::Records(body).size(); ++i) CloseWindow();
    return result;
}
