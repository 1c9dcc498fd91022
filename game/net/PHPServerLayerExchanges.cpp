// The login, save, mail-list and cheat-report exchanges of PHPServerLayer. Each routine names its
// exchange before awaiting it: GCC 12 would destroy the owning temporaries of the call twice.
#include <charconv>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "game/core/ErrorList.h"
#include "game/core/LanguageSelectWindow.h"
#include "game/core/Main.h"
#include "game/net/LoginRecord.h"
#include "game/net/PHPServerLayer.h"
#include "game/net/ProfileRollback.h"
#include "game/net/ServerReply.h"
#include "game/profile/UserData.h"

namespace {
constexpr int kUpdateAppText = 182;
constexpr size_t kMailFieldCount = 8;

std::optional<int32_t> ParseInt32(const std::string& text) {
    int32_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::string LoginUserField(std::string UserData::*field) {
    return Main::m_UserData ? Main::m_UserData->*field : std::string();
}
}  // namespace

engine::Routine PHPServerLayer::REQ_Login() {
    std::string outcome;
    std::weak_ptr<int> alive = m_AliveToken;
    engine::Routine exchange = SendRequest(
        "login",
        [] {
            return RequestFields{{"GoogleID", LoginUserField(&UserData::m_GoogleID)},
                                 {"GoogleUserNickName", LoginUserField(&UserData::m_GoogleUserNickName)},
                                 {"UserNickName", LoginUserField(&UserData::m_NickName)}};
        },
        &outcome);
    co_await exchange;
    // The empty text: a built-in refusal whose message box is already queued.
    if (!alive.expired() && outcome != "1" && !outcome.empty()) ShowLoginFailure();
}

// The numbered texts normally come with a successful login; a failed one loads them for its message.
void PHPServerLayer::ShowLoginFailure() {
    engine::Log::warning("login did not succeed; the game stays at the login step");
    if (ErrorList::GetErrorText(kLoginFailedText).empty()) {
        ErrorList::Clear();
        ErrorList::Load_ErrorListFile("GameTable/ErrorList");
    }
    QueueMessage(GameMessageType::NorMessage, ErrorList::GetErrorText(kLoginFailedText));
}

std::string PHPServerLayer::RES_Login(const std::string& result, const std::string& body) {
    if (result != "1") return result;
    UserData* user = Main::m_UserData;
    if (!user) {
        engine::Log::error("login reply: there is no profile to fill");
        return "0";
    }
    const std::vector<std::string> records = ServerReply::Records(body);
    if (records.empty()) {
        engine::Log::error("login reply without a record; the profile is unchanged");
        return "0";
    }
    // Every record is applied under one rollback before anything else happens: a later record the
    // profile refuses undoes the earlier ones too, and the login then changes nothing.
    ProfileRollback rollback(*user);
    for (const std::string& record : records) {
        std::string error;
        if (!LoginRecord::Apply(*user, ServerReply::Fields(record), error)) {
            rollback.Restore();
            engine::Log::error("login reply refused, the profile is unchanged: " + error);
            return "0";
        }
    }
    user->AddRewardPoint();
    // Replaced, not added to: every login would otherwise append the whole file again.
    ErrorList::Clear();
    ErrorList::Load_ErrorListFile("GameTable/ErrorList");
    ErrorList::InitVoidDefaultText();
    if (Main::m_LanguageSelectWindow) Main::m_LanguageSelectWindow->ApplyCurrentFace();
    m_LoginApplied.emit();
    if (LoginRecord::NeedsUpdate(user->LimitEnterBundleVersion)) {
        QueueMessage(GameMessageType::UpdateApp, ErrorList::GetErrorText(kUpdateAppText));
        Main::m_MustUpdate = true;
    }
    user->m_isLoginEnd = true;
    return result;
}

engine::Routine PHPServerLayer::REQ_saveuserdata() {
    engine::Routine exchange = SendRequest("saveuserdata", [] {
        RequestFields fields;
        if (!Main::m_UserData) return fields;
        fields.emplace_back("UserID", Main::m_UserData->m_ID);
        for (auto& entry : Main::m_UserData->CreateSaveState()) fields.push_back(std::move(entry));
        return fields;
    });
    co_await exchange;
}

std::string PHPServerLayer::RES_saveuserdata(const std::string& result, const std::string&) {
    if (result == "0") QueueMessage(GameMessageType::NorMessage, "");
    return result;
}

engine::Routine PHPServerLayer::REQ_GetMailList() {
    engine::Routine exchange = SendRequest("getmaillist", [] {
        return RequestFields{{"UserID", LoginUserField(&UserData::m_ID)}};
    });
    co_await exchange;
}

std::optional<std::vector<MailBoxData>> PHPServerLayer::ReadMailList(const std::string& body) {
    std::vector<MailBoxData> mails;
    for (const std::string& record : ServerReply::Records(body)) {
        if (record.empty()) continue;  // no mail: the body "&" of an empty list holds only this
        std::vector<std::string> f = ServerReply::Fields(record);
        if (f.size() < kMailFieldCount) {
            engine::Log::error("mail list: a record has " + std::to_string(f.size()) + " fields, not 8");
            return std::nullopt;
        }
        auto temp = ParseInt32(f[4]), value = ParseInt32(f[5]), index = ParseInt32(f[6]);
        if (!temp || !value || !index) {
            engine::Log::error("mail list: a number field of \"" + record.substr(0, 64) +
                               "\" is not a 32-bit number");
            return std::nullopt;
        }
        mails.push_back(MailBoxData{f[0], f[1], f[2], f[3], *temp, *value, *index, f[7]});
    }
    return mails;
}

std::string PHPServerLayer::RES_GetMailList(const std::string& result, const std::string& body) {
    if (result == "0") QueueMessage(GameMessageType::NorMessage, "");
    if (result != "1") return result;
    auto mails = ReadMailList(body);
    if (!mails) return "0";
    engine::Log::info("mail list: " + std::to_string(mails->size()) + " mails");
    // The mail box owns the list; it refills its rows and the lobby's badge.
    if (m_MailListReceived.subscriberCount() == 0)
        engine::Log::warning("mail list: there is no mail box to hold it");
    m_MailListReceived.emit(*mails);
    return result;
}

engine::Routine PHPServerLayer::REQ_ReportHack(std::string kind) {
    engine::Routine exchange = SendRequest("reporthack", [kind] {
        return RequestFields{{"UserID", LoginUserField(&UserData::m_ID)}, {"HackKind", kind}};
    });
    co_await exchange;
    // The app quits after a report whatever its outcome.
    engine::Engine::current().requestQuit();
}

std::string PHPServerLayer::RES_ReportHack(const std::string& result, const std::string&) {
    if (result == "1") engine::Engine::current().requestQuit();
    return result;
}
