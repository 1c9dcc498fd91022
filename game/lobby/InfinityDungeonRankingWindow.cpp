/*
 * Runs the clear-time ranking: opening, changing the day or refreshing starts a coroutine that
 * sends the matching list command, and the handler registered for it stores the reply and redraws.
 * A finished run goes the same way through the end command, but its handler stores the own rank
 * and time and then opens the window, which in turn requests the list. All drawing reads the
 * stored members, so each handler writes them before it calls UpdateWindow or OpenWindow.
 */
#include "game/lobby/InfinityDungeonRankingWindow.h"

#include <charconv>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "game/battle/StageManager.h"
#include "game/core/Main.h"
#include "game/core/MessageBoxManager.h"
#include "game/lobby/RankingReply.h"
#include "game/lobby/ServerCommand.h"
#include "game/lobby/SocialCaptions.h"
#include "game/profile/UserData.h"
#include "game/story/TutorialManager.h"
#include "game/ui/PanelShowManager.h"

namespace {

// The shortest decimal text that reads back as the same float ("42.5").
std::string DecimalText(float value) {
    // 32 characters hold the shortest form of any float. to_chars ignores the locale, so the
    // decimal mark is always a point, and it writes no terminating zero, which is why the string
    // is built from the range up to end.
    char text[32];
    auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return error == std::errc() ? std::string(text, end) : std::string("0");
}

void QueueEmptyMessage() {
    if (Main::m_MessageBoxManager) Main::m_MessageBoxManager->Add_Message(GameMessageType::NorMessage, "");
}

}  // namespace

engine::GameObject& InfinityDungeonRankingWindow::Build(engine::GameObject& uiRoot) {
    engine::GameObject& root = uiRoot.createChild("InfinityDungeonRankingWindow");
    auto& window = root.addComponent<InfinityDungeonRankingWindow>();
    Main::Register(Main::m_InfinityDungeonRankingWindow, window);
    window.m_Board = RankingBoard::Build(root, {.captionBase = SocialCaptions::kRankingTitle,
                                                .onStart = [&window] { window.ClickStartInfinityDungeon(); },
                                                .onToday = [&window] { window.ClickTodayRanking(); },
                                                .onYesterday = [&window] { window.ClickYesterdayRanking(); },
                                                .onRefresh = [&window] { window.ClickListReflash(); },
                                                .onClose = [&window] { window.CloseWindow(); }});
    window.m_MainPanel = window.m_Board.m_Frame.m_MainPanel;
    window.m_PanelShowManager = window.m_Board.m_Frame.m_PanelShowManager;
    window.m_MyRankingSlot = InfinityDungeonRankingSlot::Build(*window.m_Board.m_MyRankingRoot);
    window.m_MyRankingSlot->m_Row.MarkAsOwn();
    // The own row comes from the slot's Build and not from the pool, so it has to be activated
    // here, and ReleaseAll never takes it away.
    window.m_MyRankingSlot->gameObject().setActive(true);
    window.m_Pool.Attach(window.m_Board.m_Frame.m_Grid, &InfinityDungeonRankingSlot::Build);
    return root;
}

void InfinityDungeonRankingWindow::Start() {
    RegisterReplies();
}

void InfinityDungeonRankingWindow::OnDestroy() {
    // The handlers hold this component's address and must not outlive it.
    for (const char* command : {kTodayCommand, kYesterdayCommand, kEndCommand})
        ServerCommand::Forget(command);
}

void InfinityDungeonRankingWindow::RegisterReplies() {
    auto list = [this](const std::string& result, const std::string& body) {
        return RES_Ranking(result, body);
    };
    ServerCommand::Handle(kTodayCommand, list);
    ServerCommand::Handle(kYesterdayCommand, list);
    ServerCommand::Handle(kEndCommand, [this](const std::string& result, const std::string& body) {
        return RES_EndInfinityDungeon(result, body);
    });
}

void InfinityDungeonRankingWindow::OpenWindow() {
    TutorialManager::WindowOpens(TutorialManager::Hint::TimeAttackRankingWindow);
    // The season line is filled before the panel slides in; from then on Update keeps it running
    // while m_isVisible is set.
    m_Board.ShowSeason();
    if (m_PanelShowManager) m_PanelShowManager->Show();
    m_isVisible = true;
    // Shows what the last reply left while the new list is on its way; before any reply that is
    // rank 999 and a time of 0.
    UpdateWindow();
    RequestList();
}

void InfinityDungeonRankingWindow::CloseWindow() {
    // Keeps a second call from hiding the panel again. The flag changes at once and does not wait
    // for the slide to end.
    if (!m_isVisible) return;
    if (m_PanelShowManager) m_PanelShowManager->Hide();
    m_isVisible = false;
}

void InfinityDungeonRankingWindow::ClickStartInfinityDungeon() {
    CloseWindow();
    if (Main::m_StageManager) Main::m_StageManager->EnterStage(StageType::RankingBoss);
}

void InfinityDungeonRankingWindow::ClickTodayRanking() {
    m_Board.m_iRankingType = RankingBoard::kToday;
    m_Board.ShowType();
    RequestList();
}

void InfinityDungeonRankingWindow::ClickYesterdayRanking() {
    // Req_Ranking reads the type when it builds its request, so it has to be set before
    // RequestList.
    m_Board.m_iRankingType = RankingBoard::kYesterday;
    m_Board.ShowType();
    RequestList();
}

void InfinityDungeonRankingWindow::ClickListReflash() {
    // Only the refresh button is held to the time limit; opening the window and changing the day
    // request the list directly.
    if (m_Board.AcceptRefresh(engine::Engine::current().time().time)) RequestList();
}

void InfinityDungeonRankingWindow::RequestList() {
    engine::Engine::current().routines().start(Req_Ranking(), this);
}

engine::Routine InfinityDungeonRankingWindow::Req_Ranking() {
    // Puts the handlers in place before sending, so a reply finds them even if Start has not run
    // yet.
    RegisterReplies();
    engine::Routine exchange = ServerCommand::Send(
        m_Board.m_iRankingType == RankingBoard::kYesterday ? kYesterdayCommand : kTodayCommand);
    co_await exchange;
}

std::string InfinityDungeonRankingWindow::RES_Ranking(const std::string& result, const std::string& body) {
    if (result == "0") QueueEmptyMessage();
    if (result != "1") return result;
    auto reply = RankingReply::ReadList<float>(kTodayCommand, body);
    // Nothing has been written yet at this point, so an unreadable body leaves the old list, rank
    // and time as they were.
    if (!reply) return "0";
    m_iMyClearTime = reply->myValue;
    m_iMyRanking = reply->myRank;
    m_RankingList.clear();
    for (const auto& entry : reply->entries) {
        // The size before the push gives the rank: with two entries stored, the next one gets 3.
        // The list is cleared beforehand so that each reply counts from 1 again.
        const int32_t rank = static_cast<int32_t>(m_RankingList.size()) + 1;
        m_RankingList.push_back({rank, entry.userId, entry.nickName, entry.value});
    }
    UpdateWindow();
    return result;
}

engine::Routine InfinityDungeonRankingWindow::REQ_EndInfinityDungeon() {
    RegisterReplies();
    // Without a stage manager a time of 0 is sent, which DecimalText writes as "0".
    const float clearTime = Main::m_StageManager ? float{Main::m_StageManager->m_PlayTime} : 0.f;
    // The shortest form keeps the exact float: 42.5 goes out as "42.5", where std::to_string would
    // give "42.500000" and could drop digits of a very small value.
    engine::Routine exchange = ServerCommand::Send(kEndCommand, {{"ClearTime", DecimalText(clearTime)}});
    co_await exchange;
}

std::string InfinityDungeonRankingWindow::RES_EndInfinityDungeon(const std::string& result,
                                                                 const std::string& body) {
    if (result == "0") QueueEmptyMessage();
    if (result != "1") return result;
    auto own = RankingReply::ReadOwn<float>(kEndCommand, body);
    if (!own) return "0";
    m_iMyRanking = own->rank;
    m_iMyClearTime = own->value;
    // Comes after the two stores because OpenWindow redraws the own row from them at once. The
    // list request it starts later replaces both values with those of the list reply.
    OpenWindow();
    return result;
}

void InfinityDungeonRankingWindow::UpdateWindow() {
    m_MyRankingData.m_Ranking = m_iMyRanking;
    m_MyRankingData.m_fClearTime = m_iMyClearTime;
    if (Main::m_UserData) {
        m_MyRankingData.m_UserID = Main::m_UserData->m_ID;
        m_MyRankingData.m_UserNickName = Main::m_UserData->m_NickName;
    }
    if (m_MyRankingSlot) m_MyRankingSlot->SetData(m_MyRankingData);
    m_Pool.ReleaseAll();
    // Without a grid there is nowhere to put rows, so the list is skipped and the scroll delay is
    // not armed; the own row has already been updated.
    if (!m_Pool.grid()) return;
    for (size_t i = 0; i < m_RankingList.size(); ++i)
        if (auto* slot = m_Pool.Take("Slot" + std::to_string(100 + i))) slot->SetData(m_RankingList[i]);
    m_Pool.Reposition();
    // Armed only after the rows are placed, and counted down in Update even if the window has been
    // closed meanwhile.
    m_Board.m_ScrollRefresh.Arm(ListScrollRefresh::kRankingDelay);
}

void InfinityDungeonRankingWindow::Update() {
    const float dt = engine::Engine::current().time().deltaTime;
    if (m_isVisible) m_Board.TickSeason(dt);
    m_Board.m_ScrollRefresh.Tick(dt);
}
