/*
 * Runs the exchanges with the game server one at a time and hands each reply to the handler stored
 * for its command. A request routine waits until m_isSending is clear, then builds, encrypts and
 * posts its members and waits for the end or the deadline. The reply passes through decryption,
 * the split of its head and the handler lookup, and the handler's text travels back to the
 * routine's outcome. The routines share m_isSending and www, so the flag must be set before the
 * routine that found it clear waits again.
 */
#include "game/net/PHPServerLayer.h"

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/Main.h"
#include "game/core/MessageBoxManager.h"
#include "game/net/ServerReply.h"
#include "game/profile/UserData.h"

PHPServerLayer::PHPServerLayer() {
    RegisterOwnHandlers();
    UserData::InstallSaveHandler(&PHPServerLayer::StartSave);
}

bool PHPServerLayer::StartSave() {
    PHPServerLayer* layer = Main::m_PHPServerLayer;
    if (!layer) return false;
    engine::Engine::current().routines().start(layer->REQ_saveuserdata(), layer);
    return true;
}

void PHPServerLayer::ApplySettings(const Settings& settings) {
    Server1 = settings.server;
    tempkey = settings.key;
    url = Server1;
    // Zero or a negative time-out falls back to 20 s; otherwise the deadline would have passed as
    // soon as a request was posted.
    m_TimeoutSeconds = settings.timeoutSeconds > 0 ? settings.timeoutSeconds : kDefaultTimeoutSeconds;
    // An empty key, as in default settings, gives no warning here; only a key that is set but
    // unusable does.
    if (!tempkey.empty() && !AES256(tempkey).HasValidKey())
        engine::Log::warning("server layer: the payload key is not 32 bytes; no request can be sent");
}

void PHPServerLayer::Start() {
    if (url.empty()) url = Server1;
}

void PHPServerLayer::SentPacket() {
    m_isSending = true;
    if (m_LoadingPanel) m_LoadingPanel->setActive(true);
}

void PHPServerLayer::ReceivePacket() {
    m_isSending = false;
    if (m_LoadingPanel) m_LoadingPanel->setActive(false);
}

void PHPServerLayer::SetReplyHandler(const std::string& command, ReplyHandler handler) {
    if (handler)
        m_Handlers[command] = std::move(handler);
    else
        m_Handlers.erase(command);
}

std::string PHPServerLayer::ParseDownloadData() {
    if (!www || !www->isDone()) {
        engine::Log::warning("server reply: there is no finished request to read");
        return "0";
    }
    // A request can be done and still have failed, so this is checked apart from isDone, before
    // the body is decrypted.
    if (!www->succeeded()) {
        engine::Log::warning("server request failed: " + www->error());
        return "0";
    }
    auto text = AES256::Decrypt256(www->body(), tempkey);
    if (!text) {
        engine::Log::warning("server reply does not decrypt: " + text.error());
        return "0";
    }
    return DispatchReplyText(*text);
}

std::string PHPServerLayer::DispatchReplyText(const std::string& text) {
    std::optional<ServerReply> reply = ServerReply::Parse(text);
    if (!reply) {
        engine::Log::warning("server reply ignored: no \"command?result&\" head in \"" + text.substr(0, 64) +
                             "\"");
        return "0";
    }
    return Dispatch(*reply);
}

std::string PHPServerLayer::Dispatch(const ServerReply& reply) {
    auto handler = m_Handlers.find(reply.command);
    if (handler == m_Handlers.end()) {
        engine::Log::info("server reply for unknown command \"" + reply.command + "\" ignored");
        return "0";
    }
    // A copy: a handler may replace its own registration.
    ReplyHandler call = handler->second;
    // SendRequest has already called ReceivePacket by now, so a handler that starts another
    // request doesn't find the layer busy with this one.
    return call(reply.result, reply.body);
}

void PHPServerLayer::QueueMessage(GameMessageType type, std::string text) {
    if (Main::m_MessageBoxManager)
        Main::m_MessageBoxManager->Add_Message(type, std::move(text));
    else
        engine::Log::warning("no message box for the server's message: " + text);
}

void PHPServerLayer::RegisterOwnHandlers() {
    // Binds a member function to this layer so that it fits the plain ReplyHandler type.
    auto own = [this](std::string (PHPServerLayer::*handler)(const std::string&, const std::string&)) {
        return [this, handler](const std::string& result, const std::string& body) {
            return (this->*handler)(result, body);
        };
    };
    m_Handlers["login"] = own(&PHPServerLayer::RES_Login);
    m_Handlers["saveuserdata"] = own(&PHPServerLayer::RES_saveuserdata);
    m_Handlers["getmaillist"] = own(&PHPServerLayer::RES_GetMailList);
    m_Handlers["reporthack"] = own(&PHPServerLayer::RES_ReportHack);
    // The empty text tells REQ_Login that a message is already queued; "0" would make it add the
    // connection message on top.
    m_Handlers["error"] = [](const std::string&, const std::string& body) {
        QueueMessage(GameMessageType::NorMessage, body);
        return std::string();
    };
    m_Handlers["banuser"] = [](const std::string&, const std::string& body) {
        QueueMessage(GameMessageType::ExitApp, kBanUserText + body);
        return std::string();
    };
    m_Handlers["hackbantime"] = [](const std::string&, const std::string&) {
        QueueMessage(GameMessageType::ExitApp, kHackDetectedText);
        return std::string();
    };
    m_Handlers["keyerror"] = [](const std::string&, const std::string&) {
        QueueMessage(GameMessageType::ExitApp, kDoubleLoginText);
        return std::string();
    };
}

engine::Routine PHPServerLayer::SendRequest(std::string command, std::function<RequestFields()> makeFields,
                                            std::string* outcome) {
    // Set before any exit, so a failed encryption or a time-out leaves "0". The caller's string
    // must outlive this routine.
    if (outcome) *outcome = "0";
    // Held in the routine itself, so it can be tested after a wait without touching the layer.
    std::weak_ptr<int> alive = m_AliveToken;
    // A loop, since several routines may be waiting: the first to resume sets the flag again and
    // the others go back to waiting.
    while (m_isSending) {
        co_await engine::WaitSeconds{kWaitStepSeconds};
        if (alive.expired()) co_return;
    }

    RequestFields fields{{"select", command}};
    if (makeFields)
        for (auto& field : makeFields()) fields.push_back(std::move(field));
    // On failure the routine ends before SentPacket, so the flag stays clear and the next request
    // can go.
    auto payload = AES256(tempkey).GetEncryptString(std::move(fields));
    if (!payload) {
        engine::Log::error("server request \"" + command + "\" not sent: " + payload.error());
        co_return;
    }
    www = m_Http.postForm(url, "data", *payload, m_TimeoutSeconds);
    SentPacket();

    // The wait condition shares ownership of the request and doesn't use the layer, so it stays
    // valid if the layer goes away meanwhile.
    std::shared_ptr<engine::HttpRequest> request = www;
    // With the default time-out, a request posted at engine time 100 is given up at 120.
    const double deadline = engine::Engine::current().time().time + m_TimeoutSeconds;
    auto finishedOrLate = [request, deadline] {
        return request->isDone() || engine::Engine::current().time().time >= deadline;
    };
    co_await engine::WaitUntil{finishedOrLate};
    if (alive.expired()) co_return;
    // Done for a time-out too, or every later request would wait forever.
    ReceivePacket();
    // Asks the request rather than the clock: a reply that is complete when the deadline passes is
    // still read.
    if (!request->isDone()) {
        engine::Log::warning("server request \"" + command + "\" timed out");
        co_return;
    }
    std::string result = ParseDownloadData();
    if (outcome) *outcome = std::move(result);
}
