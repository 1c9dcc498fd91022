#pragma once
// The daily ranking rewards: for every finished ranking day with entries not yet rewarded, each
// ranked player gets one mail — "TimeAttackReward" (dungeon 1) or "InfinityReward" (dungeon 2) with
// the rank in tempValue and the count of the rank reward table in value. The reward mark and the
// mail commit in one transaction and the mark is unique per (board, day, account), so running the
// job again, or in several threads or server processes at once, never mails a player twice.
#include <cstdint>
#include <vector>

#include "server/storage/Ranking.h"
#include "server/storage/Storage.h"

struct RankingRewardDay {
    RankingBoard board = RankingBoard::TimeAttack;
    int32_t day = 0;
    int ranked = 0;  // entries on the board that day
    int mailed = 0;  // mails this run sent (the others were rewarded before or elsewhere)
};

class RankingRewardJob {
  public:
    // A day is rewarded once it has been over this long, so that a report sent just before
    // midnight and stored just after it still counts before the ranks are paid.
    static constexpr double kSettleSeconds = 60;

    // The reward count of a rank: 200, 170, 120, 100, 80, 70, 60, 50, 35, 25, 10 by min(rank, 10).
    static int32_t rewardFor(int32_t rank);
    static const char* mailKind(RankingBoard board);

    // Rewards every pending day before the ranking day of (now − kSettleSeconds) on both boards;
    // one log line per day handled. Storage failures propagate.
    static std::vector<RankingRewardDay> run(Storage& storage, int dayOffsetHours, double now);
};
