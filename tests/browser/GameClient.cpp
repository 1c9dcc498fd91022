// console_game_client: the game's own server link (PHPServerLayer in a headless engine, as the e2e
// tests run it) for the console's browser tests, one action per run:
//   console_game_client URL KEYFILE DEVICE FOLDER login            the profile after login
//   console_game_client URL KEYFILE DEVICE FOLDER save JEWELS      log in, set the jewels, save
//   console_game_client URL KEYFILE DEVICE FOLDER claim            list the mails, claim every reward
//   console_game_client URL KEYFILE DEVICE FOLDER send COMMAND KEY VALUE   one command with one key
// A first login creates the account with the display name in PB_NICKNAME, when set.
// Prints one JSON object; exits 1 when the exchange failed.
#include <httplib.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tests/e2e/E2eFixture.h"
#include "tests/support/SplitText.h"

namespace {

using nlohmann::json;

bool Exchange(e2e::Game& game, const std::string& command, RequestFields fields) {
    game.eng.routines().start(game.layer->SendRequest(command, [fields] { return fields; }), game.layer);
    return game.RunUntil([&] { return game.layer->isSending(); }) && game.RunUntilIdle();
}

json Profile(e2e::Game& game) {
    return {{"userId", game.user->m_ID},
            {"nickname", game.user->m_NickName},
            {"jewels", static_cast<int64_t>(game.user->m_HaveJewel)},
            {"points", static_cast<int64_t>(game.user->m_Point)}};
}

json Messages(e2e::Game& game) {
    json shown = json::array();
    for (const YesNoWindowElement& box : game.Messages()) shown.push_back(box.exp);
    return shown;
}

bool CreateAccount(const std::string& url, const std::string& key, const std::string& device,
                   const std::string& nickname) {
    auto data = Envelope::encodeRequest({{"select", "login"},
                                         {"GoogleID", device},
                                         {"GoogleUserNickName", nickname},
                                         {"UserNickName", nickname},
                                         {"UserIDLoginKey", ""},
                                         {"LoginKey", "-1"}},
                                        key);
    const size_t hostStart = url.find("//") + 2;
    const size_t portStart = url.find(':', hostStart);
    const size_t pathStart = url.find('/', portStart);
    httplib::Client client(url.substr(hostStart, portStart - hostStart),
                           std::stoi(url.substr(portStart + 1, pathStart - portStart - 1)));
    auto response = client.Post(url.substr(pathStart), httplib::Params{{"data", *data}});
    if (!response || response->status != 200) {
        std::cerr << "the account could not be created\n";
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 6) {
        std::cerr << "usage: console_game_client URL KEYFILE DEVICE FOLDER login|save J|claim|send C K V\n";
        return 2;
    }
    std::ifstream keyFile(argv[2]);
    std::string key((std::istreambuf_iterator<char>(keyFile)), {});
    if (!key.empty() && key.back() == '\n') key.pop_back();
    engine::Log::setSink([](engine::LogLevel, std::string_view) {});
    // A new account takes the name the platform gives (PB_NICKNAME), unchecked as the platform's is:
    // the first login of the device, sent as the game sends it, before the game starts.
    if (const char* nickname = std::getenv("PB_NICKNAME")) {
        if (!CreateAccount(argv[1], key, argv[3], nickname)) return 1;
    }
    e2e::Game game(argv[1], key, argv[3], argv[4]);
    const std::string action = argv[5];
    json out;
    if (!game.ReachTitle()) {
        out = {{"ok", false}, {"messages", Messages(game)}};
        std::cout << out.dump() << "\n";
        return 1;
    }
    bool ok = true;
    if (action == "save" && argc > 6) {
        game.user->SetJewel(std::stoll(argv[6]));
        game.user->SaveData();
        ok = game.RunUntil([&] { return game.layer->isSending(); }) && game.RunUntilIdle() &&
             !game.HasMessage();
    } else if (action == "claim") {
        game.eng.routines().start(game.layer->REQ_GetMailList(), game.layer);
        ok = game.RunUntil([&] { return game.layer->isSending(); }) && game.RunUntilIdle();
        json mails = json::array();
        std::string list;
        for (const MailBoxData& mail : game.mailBox->m_MailList) {
            mails.push_back({{"kind", mail.m_MailType},
                             {"value", mail.m_Value},
                             {"message", mail.m_Message},
                             {"index", mail.m_UniqueIndex}});
            if (mail.m_MailType != "Mail")
                list += (list.empty() ? "" : ",") + std::to_string(mail.m_UniqueIndex);
        }
        json granted = json::array();
        game.layer->SetReplyHandler(
            "getmailboxreward", [&](const std::string& result, const std::string& body) {
                for (const std::string& record : testsupport::splitAll(body, '&')) {
                    std::vector<std::string> fields = testsupport::splitAll(record, '`');
                    if (fields.size() > 1)
                        for (const std::string& index : testsupport::splitAll(fields[1], ','))
                            granted.push_back(index);
                }
                return result;
            });
        if (!list.empty())
            ok = ok && Exchange(game, "getmailboxreward",
                                {{"UserID", game.user->m_ID}, {"MailUniqueIndexArray", list}});
        out["mails"] = mails;
        out["granted"] = granted;
    } else if (action == "send" && argc > 8) {
        ok = Exchange(game, argv[6], {{"UserID", game.user->m_ID}, {argv[7], argv[8]}});
    } else if (action != "login") {
        std::cerr << "unknown action " << action << "\n";
        return 2;
    }
    out["ok"] = ok;
    out["profile"] = Profile(game);
    out["messages"] = Messages(game);
    std::cout << out.dump() << "\n";
    return ok ? 0 : 1;
}
