/*
 * Runs the points ranking: it asks the server for today's or yesterday's list, keeps the last good
 * reply in the members and draws the rows from them. Requests are coroutines that only send and
 * wait; the RES_ handlers registered under the command names store the results. UpdateWindow
 * copies those members into the own row and the pooled list rows, so values have to be stored
 * before it runs. The end-of-run report shares the own rank and points with the list reply but
 * does not redraw.
 */
#include "game/lobby/InfinityDungeon2RankingWindow.h"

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

void QueueEmptyMessage() {
    if (Main::m_MessageBoxManager) Main::m_MessageBoxManager->Add_Message(GameMessageType::NorMessage, "");
}

}  // namespace

engine::GameObject& InfinityDungeon2RankingWindow::Build(engine::GameObject& uiRoot) {
    engine::GameObject& root = uiRoot.createChild("InfinityDungeon2RankingWindow");
    auto& window = root.addComponent<InfinityDungeon2RankingWindow>();
    Main::Register(Main::m_InfinityDungeon2RankingWindow, window);
    window.m_Board = RankingBoard::Build(
        root, {.captionBase = SocialCaptions::kRankingTitle + SocialCaptions::kRanking2Offset,
               .onStart = [&window] { window.ClickStartInfinityDungeon(); },
               .onToday = [&window] { window.ClickTodayRanking(); },
               .onYesterday = [&window] { window.ClickYesterdayRanking(); },
               .onRefresh = [&window] { window.ClickListReflash(); },
               .onClose = [&window] { window.CloseWindow(); }});
    window.m_MainPanel = window.m_Board.m_Frame.m_MainPanel;
    window.m_PanelShowManager = window.m_Board.m_Frame.m_PanelShowManager;
    window.m_MyRankingSlot = InfinityDungeon2RankingSlot::Build(*window.m_Board.m_MyRankingRoot);
    window.m_MyRankingSlot->m_Row.MarkAsOwn();
    // Build hands back an inactive row. This one is created outside the pool, so releasing the
    // list rows leaves it alone and it is activated just once, here.
    window.m_MyRankingSlot->gameObject().setActive(true);
    window.m_Pool.Attach(window.m_Board.m_Frame.m_Grid, &InfinityDungeon2RankingSlot::Build);
    return root;
}

void InfinityDungeon2RankingWindow::Start() {
    RegisterReplies();
}

void InfinityDungeon2RankingWindow::OnDestroy() {
    // The handlers hold this component's address, so all three are removed before it goes away.
    for (const char* command : {kTodayCommand, kYesterdayCommand, kEndCommand})
        ServerCommand::Forget(command);
}

void InfinityDungeon2RankingWindow::RegisterReplies() {
    // Both days share one handler, so the reply itself is stored the same way whichever day was
    // asked for.
    auto list = [this](const std::string& result, const std::string& body) {
        return RES_Ranking(result, body);
    };
    ServerCommand::Handle(kTodayCommand, list);
    ServerCommand::Handle(kYesterdayCommand, list);
    ServerCommand::Handle(kEndCommand, [this](const std::string& result, const std::string& body) {
        return RES_EndInfinityDungeon2(result, body);
    });
}

void InfinityDungeon2RankingWindow::OpenWindow() {
    TutorialManager::WindowOpens(TutorialManager::Hint::InfinityDungeon2RankingWindow);
    m_Board.ShowSeason();
    if (m_PanelShowManager) m_PanelShowManager->Show();
    m_isVisible = true;
    // Draws the rows kept from the last reply first, so the window has contents while the new
    // request is under way. Before the first reply that means rank 999, 0 points and an empty
    // list.
    UpdateWindow();
    RequestList();
}

void InfinityDungeon2RankingWindow::CloseWindow() {
    if (!m_isVisible) return;
    if (m_PanelShowManager) m_PanelShowManager->Hide();
    m_isVisible = false;
}

void InfinityDungeon2RankingWindow::ClickStartInfinityDungeon() {
    // The window closes even when there is no stage manager and no run can start.
    CloseWindow();
    if (Main::m_StageManager) Main::m_StageManager->EnterStage(StageType::RankingBoss2);
}

void InfinityDungeon2RankingWindow::ResetRankingBoss2() {
    StageManager::ResetRankingBoss2();
}

void InfinityDungeon2RankingWindow::ClickTodayRanking() {
    // The type is set first because Req_Ranking picks the command from it. Changing the day does
    // not go through AcceptRefresh, so the refresh limit does not hold it back.
    m_Board.m_iRankingType = RankingBoard::kToday;
    m_Board.ShowType();
    RequestList();
}

void InfinityDungeon2RankingWindow::ClickYesterdayRanking() {
    m_Board.m_iRankingType = RankingBoard::kYesterday;
    m_Board.ShowType();
    RequestList();
}

void InfinityDungeon2RankingWindow::ClickListReflash() {
    if (m_Board.AcceptRefresh(engine::Engine::current().time().time)) RequestList();
}

void InfinityDungeon2RankingWindow::RequestList() {
    engine::Engine::current().routines().start(Req_Ranking(), this);
}

engine::Routine InfinityDungeon2RankingWindow::Req_Ranking() {
    RegisterReplies();
    engine::Routine exchange = ServerCommand::Send(
        m_Board.m_iRankingType == RankingBoard::kYesterday ? kYesterdayCommand : kTodayCommand);
    co_await exchange;
}

std::string InfinityDungeon2RankingWindow::RES_Ranking(const std::string& result, const std::string& body) {
    if (result == "0") QueueEmptyMessage();
    if (result != "1") return result;
    auto reply = RankingReply::ReadList<int64_t>(kTodayCommand, body);
    // An unreadable body is reported as "0" to the caller, without the empty box queued above.
    // Returning before any member is written keeps the previous list and own rank intact.
    if (!reply) return "0";
    m_iMyPoint = reply->myValue;
    m_iMyRanking = reply->myRank;
    m_RankingList.clear();
    for (const auto& entry : reply->entries) {
        // Ranks come from the position in the reply, not from a field: the first entry sees an
        // empty list and gets 1, the third gets 3. Equal points therefore still get different
        // ranks, and the server's order must be kept.
        const int32_t rank = static_cast<int32_t>(m_RankingList.size()) + 1;
        m_RankingList.push_back({rank, entry.userId, entry.nickName, entry.value});
    }
    UpdateWindow();
    return result;
}

engine::Routine InfinityDungeon2RankingWindow::REQ_EndInfinityDungeon2() {
    RegisterReplies();
    // The braces refuse a narrowing conversion at compile time. Without a stage manager the run is
    // reported with 0 points.
    const int64_t points = Main::m_StageManager ? int64_t{Main::m_StageManager->m_TotalAttackPoint} : 0;
    engine::Routine exchange = ServerCommand::Send(kEndCommand, {{"Point", std::to_string(points)}});
    co_await exchange;
}

std::string InfinityDungeon2RankingWindow::RES_EndInfinityDungeon2(const std::string& result,
                                                                   const std::string& body) {
    if (result == "0") QueueEmptyMessage();
    if (result != "1") return result;
    auto own = RankingReply::ReadOwn<int64_t>(kEndCommand, body);
    if (!own) return "0";
    // Only stored here; the own row shows the new values at the next UpdateWindow, for instance
    // when the window is opened.
    m_iMyRanking = own->rank;
    m_iMyPoint = own->value;
    return result;
}

void InfinityDungeon2RankingWindow::UpdateWindow() {
    m_MyRankingData.m_Ranking = m_iMyRanking;
    m_MyRankingData.m_Point = m_iMyPoint;
    if (Main::m_UserData) {
        m_MyRankingData.m_UserID = Main::m_UserData->m_ID;
        m_MyRankingData.m_UserNickName = Main::m_UserData->m_NickName;
    }
    if (m_MyRankingSlot) m_MyRankingSlot->SetData(m_MyRankingData);
    // Rows from the previous list go back to the pool before the new ones are taken, so a shorter
    // list leaves no old rows in use.
    m_Pool.ReleaseAll();
    if (!m_Pool.grid()) return;
    // Names start at Slot100, so the numbers stay three digits wide for up to 900 rows and sorting
    // by name matches the ranking order.
    for (size_t i = 0; i < m_RankingList.size(); ++i)
        if (auto* slot = m_Pool.Take("Slot" + std::to_string(100 + i))) slot->SetData(m_RankingList[i]);
    m_Pool.Reposition();
    m_Board.m_ScrollRefresh.Arm(ListScrollRefresh::kRankingDelay);
}

void InfinityDungeon2RankingWindow::Update() {
    const float dt = engine::Engine::current().time().deltaTime;
    if (m_isVisible) m_Board.TickSeason(dt);
    // Ticks even while the window is hidden, because a reply arriving after closing still redraws
    // the list and arms this delay. The season countdown needs ticking only while it can be seen.
    m_Board.m_ScrollRefresh.Tick(dt);
}
