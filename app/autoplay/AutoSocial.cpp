/*
 * Steps through the lobby's social windows: ActInLobby closes the announcement, then tries quests,
 * mails and the ranking dungeons, and closes the windows once none of them has work. A window
 * usually takes two calls, one to open it and one to press the button inside, with its visibility
 * flag telling which is due. Claimed mails are remembered and counted later, when they have left
 * the mail box. RankingRunIsOver and LeaveRankingRun serve the battle side, to notice that a run
 * should end and to go back to the lobby.
 */
#include "app/autoplay/AutoSocial.h"

#include <cmath>

#include "game/battle/MyStat.h"
#include "game/battle/StageManager.h"
#include "game/battle/StageWindow.h"
#include "game/core/Main.h"
#include "game/lobby/EventWindow.h"
#include "game/lobby/InfinityDungeon2RankingWindow.h"
#include "game/lobby/InfinityDungeonRankingWindow.h"
#include "game/lobby/LobbyWindow.h"
#include "game/lobby/MailBoxWindow.h"
#include "game/lobby/MailReward.h"
#include "game/lobby/QuestWindow.h"
#include "game/tables/GameTableManager.h"

namespace {

// The server time in whole days of 86400 seconds: 172799 gives day 1 and 172800 gives day 2.
// StartRankingRun compares these numbers to enter a dungeon once a day.
int64_t GameDay() {
    return static_cast<int64_t>(std::floor(Main::m_ServerTime / 86400.0));
}

}  // namespace

bool AutoSocial::ActInLobby() {
    // Counting comes first, so mails that left the list since the last call are tallied even when
    // a later step returns early.
    CountTakenMails();
    // The run's first lobby shows the announcement over everything: read, then closed.
    if (Main::m_EventWindow && Main::m_EventWindow->m_isVisible) {
        Main::m_EventWindow->CloseWindow();
        return true;
    }
    if (TakeQuestStep() || TakeMails() || StartRankingRun()) return true;
    CloseWindows();
    return false;
}

bool AutoSocial::TakeQuestStep() {
    QuestWindow* quests = Main::m_QuestWindow;
    if (!quests || QuestWindow::CountReadySteps() == 0) return false;
    if (!quests->m_isVisible) {
        Main::m_LobbyWindow->ClickQuest();
        return true;
    }
    for (QuestListSlot* row : quests->m_Pool.UsedSlots()) {
        if (row->m_pQST && QuestWindow::IsClaimable(*row->m_pQST)) {
            row->ClickGetRewardBtn();
            ++quests_;
            return true;
        }
    }
    return false;
}

bool AutoSocial::TakeMails() {
    MailBoxWindow* box = Main::m_MailBoxWindow;
    if (!box || box->GetMailUniqueIndexArrayString().empty()) return false;
    if (!box->m_isVisible) {
        Main::m_LobbyWindow->ClickMailBox();
        return true;
    }
    // The ids are noted before the claim goes out. Being a set, claimed_ holds a mail once even if
    // the button is pressed again while it is still listed.
    for (const MailBoxData& mail : box->m_MailList)
        if (MailReward::IsPaid(mail)) claimed_.insert(mail.m_UniqueIndex);
    box->ClickAllGet();
    return true;
}

// A claimed mail counts as taken when it is neither listed nor still being claimed. With 4 and 9
// claimed and only 9 still listed, 4 is counted and dropped, unless its claim is still running,
// and 9 stays for a later call.
void AutoSocial::CountTakenMails() {
    const MailBoxWindow* box = Main::m_MailBoxWindow;
    if (!box || claimed_.empty()) return;
    for (auto it = claimed_.begin(); it != claimed_.end();) {
        bool listed = false;
        for (const MailBoxData& mail : box->m_MailList) listed = listed || mail.m_UniqueIndex == *it;
        if (listed || box->IsClaiming(*it)) {
            ++it;
            continue;
        }
        ++mails_;
        it = claimed_.erase(it);
    }
}

// The time attack goes first; the infinity dungeon gets its turn when the time attack has been
// started today, is above the player's level or has no window. The day is noted with the start
// press, not when the window opens, so the opening call does not use up the day.
bool AutoSocial::StartRankingRun() {
    const int level = MyStat::GetPlayerLevel();
    const int64_t today = GameDay();
    InfinityDungeonRankingWindow* timeAttack = Main::m_InfinityDungeonRankingWindow;
    InfinityDungeon2RankingWindow* infinity = Main::m_InfinityDungeon2RankingWindow;
    if (timeAttack && level >= LobbyWindow::kTimeAttackLevel && timeAttackDay_ != today) {
        if (!timeAttack->m_isVisible) {
            Main::m_LobbyWindow->ClickBoss2Stage();
            return true;
        }
        timeAttackDay_ = today;
        ++rankRuns_;
        timeAttack->ClickStartInfinityDungeon();
        return true;
    }
    if (infinity && level >= LobbyWindow::kInfinityLevel && infinityDay_ != today) {
        if (!infinity->m_isVisible) {
            Main::m_LobbyWindow->ClickBoss3Stage();
            return true;
        }
        infinityDay_ = today;
        ++rankRuns_;
        infinity->ClickStartInfinityDungeon();
        return true;
    }
    return false;
}

void AutoSocial::CloseWindows() {
    if (Main::m_QuestWindow) Main::m_QuestWindow->CloseWindow();
    if (Main::m_MailBoxWindow) Main::m_MailBoxWindow->CloseWindow();
    if (Main::m_InfinityDungeonRankingWindow) Main::m_InfinityDungeonRankingWindow->CloseWindow();
    if (Main::m_InfinityDungeon2RankingWindow) Main::m_InfinityDungeon2RankingWindow->CloseWindow();
}

bool AutoSocial::RankingRunIsOver() const {
    const StageManager* stage = Main::m_StageManager;
    const StageWindow* battle = Main::m_StageWindow;
    if (!stage || !battle || !battle->m_isVisible || stage->m_StageType != StageType::RankingBoss)
        return false;
    const InfinityDungeonRankingWindow* ranking = Main::m_InfinityDungeonRankingWindow;
    const bool shown = ranking && ranking->m_isVisible;
    // With a wait of 10 seconds, a won stage counts as unanswered at an m_ActiveTime of 10.5 but
    // not at 10. The 120 seconds of draggingOn work the same way on m_PlayTime.
    const bool unanswered =
        stage->GetState() == STAGESTATE::SUCCESS && stage->m_ActiveTime > kReportWaitSeconds;
    const bool draggingOn =
        stage->GetState() == STAGESTATE::PLAYING && float{stage->m_PlayTime} > kGiveUpSeconds;
    return shown || unanswered || draggingOn;
}

void AutoSocial::LeaveRankingRun() {
    if (Main::m_InfinityDungeonRankingWindow) Main::m_InfinityDungeonRankingWindow->CloseWindow();
    if (Main::m_StageWindow) Main::m_StageWindow->ClickLobbyBtn();
}
