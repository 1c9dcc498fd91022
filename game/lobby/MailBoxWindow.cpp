/*
 * Keeps the player's mail list, shows it as pooled rows and runs the claims on it. A mail-list
 * reply goes through SetMailList to UpdateWindow; a tap goes through StartClaim to the REQ_
 * routine, whose answer reaches RES_GetMailBoxReward and then RemoveMail, which credits, erases,
 * refills and saves. Rows hold addresses into m_MailList, so a change to the list has to be
 * followed by UpdateWindow. m_Claiming holds the indexes of claims under way and keeps them out of
 * new ones.
 */
#include "game/lobby/MailBoxWindow.h"

#include <algorithm>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/GameMessageType.h"
#include "game/core/Main.h"
#include "game/core/MessageBoxManager.h"
#include "game/lobby/LobbyWindow.h"
#include "game/lobby/MailReward.h"
#include "game/lobby/ServerCommand.h"
#include "game/net/PHPServerLayer.h"
#include "game/net/ServerReply.h"
#include "game/profile/StateText.h"
#include "game/profile/UserData.h"
#include "game/story/TutorialManager.h"
#include "game/ui/PanelShowManager.h"

namespace {

// The granted indexes of every record of a claim reply, or nothing when a record is cut short: fewer
// than two fields, a piece that is not a decimal number, or a count (field 0) that does not match.
std::optional<std::vector<std::vector<int32_t>>> ReadGranted(const std::string& body) {
    // A record with the fields "2" and "11,12" yields {11, 12}; with "3" in front the whole reply
    // is rejected. A first field that does not parse as a number skips this comparison, and the
    // index list alone decides.
    std::vector<std::vector<int32_t>> granted;
    for (const std::string& record : ServerReply::Records(body)) {
        const std::vector<std::string> fields = ServerReply::Fields(record);
        if (fields.size() < 2) return std::nullopt;
        size_t bad = 0;
        auto indexes = StateText::ParseInt32List(StateText::SplitList(fields[1]), bad);
        if (!indexes) return std::nullopt;
        std::optional<int32_t> count = StateText::ParseInt32(fields[0]);
        if (count && *count != static_cast<int32_t>(indexes->size())) return std::nullopt;
        granted.push_back(std::move(*indexes));
    }
    return granted;
}

std::string Join(const std::vector<int32_t>& indexes) {
    std::string list;
    for (int32_t index : indexes) {
        if (!list.empty()) list += ',';
        list += std::to_string(index);
    }
    return list;
}

}  // namespace

// Subscribing at construction means a reply is taken even while the window is closed, since
// SetMailList does not look at m_isVisible.
MailBoxWindow::MailBoxWindow() {
    PHPServerLayer::m_MailListReceived.subscribe(
        *this, [this](const std::vector<MailBoxData>& mails) { SetMailList(mails); });
}

void MailBoxWindow::Start() {
    RegisterReplies();
}

// The handler captures this, so it has to be dropped before the window is gone.
void MailBoxWindow::OnDestroy() {
    ServerCommand::Forget(kCommand);
}

void MailBoxWindow::RegisterReplies() {
    ServerCommand::Handle(kCommand, [this](const std::string& result, const std::string& body) {
        return RES_GetMailBoxReward(result, body);
    });
}

void MailBoxWindow::OpenWindow() {
    if (m_isVisible) return;
    TutorialManager::WindowOpens(TutorialManager::Hint::MailBoxWindow);
    // Shows the mails already held at once; the server's list replaces them when it arrives.
    UpdateWindow();
    if (m_PanelShowManager) m_PanelShowManager->Show();
    m_isVisible = true;
    // Before the login there is no session to ask with.
    const bool loggedIn = Main::m_UserData && Main::m_UserData->m_isLoginEnd;
    if (Main::m_PHPServerLayer && loggedIn)
        engine::Engine::current().routines().start(Main::m_PHPServerLayer->REQ_GetMailList(),
                                                   Main::m_PHPServerLayer);
}

// Leaves m_MailList and m_Claiming as they are, so the next opening can show the same list
// straight away.
void MailBoxWindow::CloseWindow() {
    if (!m_isVisible) return;
    if (m_PanelShowManager) m_PanelShowManager->Hide();
    m_isVisible = false;
}

// Moving in a new list makes the addresses held by the rows stale, so the refill follows at once.
void MailBoxWindow::SetMailList(std::vector<MailBoxData> mails) {
    m_MailList = std::move(mails);
    UpdateWindow();
}

void MailBoxWindow::UpdateWindow() {
    m_Pool.ReleaseAll();
    if (m_Pool.grid()) {
        // Counting from 100 gives the first 900 names the same length, so their alphabetical order
        // is the list order; "Slot10" would sort before "Slot2".
        for (size_t i = 0; i < m_MailList.size(); ++i)
            if (MailBoxListSlot* slot = m_Pool.Take("Slot" + std::to_string(100 + i)))
                slot->SetData(&m_MailList[i]);
        m_Pool.Reposition();
        m_ScrollRefresh.Arm();
    }
    if (m_EmptyNote) m_EmptyNote->setActive(m_MailList.empty());
    if (Main::m_LobbyWindow) Main::m_LobbyWindow->UpdateMailCnt();
}

// The pointer is only compared with the addresses of the list's own mails and never dereferenced;
// everything read afterwards comes from the list.
void MailBoxWindow::ClickGetRewardBtn(const MailBoxData* _pData) {
    auto mail = std::find_if(m_MailList.begin(), m_MailList.end(),
                             [&](const MailBoxData& m) { return &m == _pData; });
    if (mail == m_MailList.end() || !MailReward::IsPaid(*mail) || IsClaiming(mail->m_UniqueIndex)) return;
    StartClaim(std::to_string(mail->m_UniqueIndex));
}

void MailBoxWindow::ClickAllGet() {
    if (m_MailList.empty()) return;
    StartClaim(GetMailUniqueIndexArrayString());
}

// With mail 11 of a paid kind, 12 a plain message and 13 already in a claim, the result is "11".
std::string MailBoxWindow::GetMailUniqueIndexArrayString() const {
    std::vector<int32_t> indexes;
    for (const MailBoxData& mail : m_MailList)
        if (MailReward::IsPaid(mail) && !IsClaiming(mail.m_UniqueIndex))
            indexes.push_back(mail.m_UniqueIndex);
    return Join(indexes);
}

void MailBoxWindow::StartClaim(std::string list) {
    engine::Engine::current().routines().start(REQ_GetMailBoxReward(std::move(list)), this);
}

// The list is taken by value because the routine outlives the call that started it, and a
// reference could dangle after the first suspension.
engine::Routine MailBoxWindow::REQ_GetMailBoxReward(std::string strMailUniqueIndexArray) {
    RegisterReplies();
    size_t bad = 0;
    const std::vector<int32_t> claiming =
        StateText::ParseInt32List(StateText::SplitList(strMailUniqueIndexArray), bad)
            .value_or(std::vector<int32_t>{});
    // Marked before the request goes out, so a tap during the wait finds the mail taken. The local
    // copy lets each claim release just its own indexes afterwards.
    m_Claiming.insert(claiming.begin(), claiming.end());
    engine::Routine exchange =
        ServerCommand::Send(kCommand, {{"MailUniqueIndexArray", strMailUniqueIndexArray}});
    co_await exchange;
    // Answered, refused or lost: these mails may be claimed again (the server pays each only once).
    for (int32_t index : claiming) m_Claiming.erase(index);
}

std::string MailBoxWindow::RES_GetMailBoxReward(const std::string& result, const std::string& body) {
    if (result == "0" && Main::m_MessageBoxManager)
        Main::m_MessageBoxManager->Add_Message(GameMessageType::NorMessage, "");
    if (result != "1") return result;
    // The whole body is parsed before anything is credited, so a bad last record also stops the
    // good ones before it.
    auto granted = ReadGranted(body);
    if (!granted) {
        engine::Log::warning("mail claim reply is cut short or not numbers; nothing is paid: \"" +
                             body.substr(0, 64) + "\"");
        return "0";
    }
    // Each record is its own RemoveMail call, with its own refill and, if it paid something, its
    // own save.
    for (const std::vector<int32_t>& indexes : *granted) RemoveMail(Join(indexes));
    return result;
}

int MailBoxWindow::RemoveMail(const std::string& strMailUniqueIndexArray) {
    int paid = 0;
    for (std::string_view piece : StateText::SplitList(strMailUniqueIndexArray)) {
        std::optional<int32_t> index = StateText::ParseInt32(piece);
        if (!index) continue;
        // Searched afresh for each index, because an erase moves the mails behind it. In "11,11"
        // the second 11 finds nothing, so the mail is credited once.
        auto mail = std::find_if(m_MailList.begin(), m_MailList.end(),
                                 [&](const MailBoxData& m) { return m.m_UniqueIndex == *index; });
        if (mail == m_MailList.end()) continue;
        const MailReward* kind = MailReward::Find(mail->m_MailType);
        if (!kind) {
            engine::Log::warning("mail " + std::to_string(*index) + " of kind \"" + mail->m_MailType +
                                 "\" was granted but the game pays no such kind; it stays in the list");
            continue;
        }
        // Credit reads the mail, so it has to come before the erase.
        kind->Credit(*mail);
        m_MailList.erase(mail);
        ++paid;
    }
    // Runs even when nothing was paid; after an erase the rows' addresses are stale until this
    // refill.
    UpdateWindow();
    if (paid > 0 && Main::m_UserData) Main::m_UserData->SaveData();
    return paid;
}

void MailBoxWindow::Update() {
    m_ScrollRefresh.Tick(engine::Engine::current().time().deltaTime);
}
