#pragma once
// The autoplay in the lobby's social windows, as a player uses them: it closes the run's first
// announcement, takes every quest step that
// is ready (the quest button, then each row's claim button), takes the mails (the mail button, then
// "claim all") and, once a day of game time, plays each ranking dungeon its level opens (the lobby's
// entry, then the window's start button). A won time attack opens its ranking window over the
// battle: it closes that and leaves by the battle's lobby button; a time attack it cannot win in
// kGiveUpSeconds it leaves the same way. One action per call.
#include <cstdint>
#include <set>

#include "game/battle/StageState.h"

class AutoSocial {
  public:
    static constexpr float kGiveUpSeconds = 120;
    static constexpr float kReportWaitSeconds = 10;

    // In the lobby: one step of the social windows. True when it acted (the lobby waits).
    bool ActInLobby();
    // A time attack that is won (its ranking window shows, or its report went unanswered) or drags on.
    bool RankingRunIsOver() const;
    // Closes the ranking window and presses the battle's lobby button.
    void LeaveRankingRun();

    int64_t RankingRuns() const { return rankRuns_; }
    int64_t MailsTaken() const { return mails_; }
    int64_t QuestSteps() const { return quests_; }

  private:
    bool TakeQuestStep();
    bool TakeMails();
    bool StartRankingRun();
    void CountTakenMails();
    void CloseWindows();

    int64_t rankRuns_ = 0;
    int64_t mails_ = 0;
    int64_t quests_ = 0;
    int64_t timeAttackDay_ = -1;
    int64_t infinityDay_ = -1;
    std::set<int32_t> claimed_;  // mails "claim all" asked for that are still listed
};
