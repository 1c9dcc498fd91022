#include "game/lobby/ServerCommand.h"

#include "game/core/Main.h"
#include "game/net/ServerReply.h"
#include "game/profile/UserData.h"

engine::Routine ServerCommand::Send(std::string command, RequestFields keys) {
    PHPServerLayer* layer = Main::m_PHPServerLayer;
    // Before the login there is no session: the server would answer with the double-login refusal.
    if (!layer || !Main::m_UserData || !Main::m_UserData->m_isLoginEnd) co_return;
    // The members are built when the request goes out, with the id the profile then holds.
    engine::Routine exchange = layer->SendRequest(std::move(command), [keys] {
        RequestFields fields{{"UserID", Main::m_UserData ? Main::m_UserData->m_ID : std::string()}};
        fields.insert(fields.end(), keys.begin(), keys.end());
        return fields;
    });
    co_await exchange;
}

void ServerCommand::Handle(const std::string& command, PHPServerLayer::ReplyHandler handler) {
    if (Main::m_PHPServerLayer) Main::m_PHPServerLayer->SetReplyHandler(command, std::move(handler));
}

void ServerCommand::Forget(const std::string& command) {
    if (Main::m_PHPServerLayer) Main::m_PHPServerLayer->SetReplyHandler(command, {});
}

std::vector<std::vector<std::string>> ServerCommand::Records(const std::string& body) {
    std::vector<std::vector<std::string>> records;
    for (const std::string& record : ServerReply::Records(body))
        records.push_back(ServerReply::Fields(record));
    return records;
}
