#pragma once
// "endinfinitydungeon" ("ClearTime", seconds) and "endinfinitydungeon2" ("Point"): after the key
// check, keeps the day's best of the player on the board (lowest clear time, highest points). A
// value no run can produce is Refused with the reason and stores nothing.
#include <cstdint>

#include "server/core/Request.h"
#include "server/core/ServiceContext.h"
#include "server/storage/Ranking.h"

struct RankingSubmitResult {
    RankingBoard board = RankingBoard::TimeAttack;
    int32_t rank = 0;  // the player's rank that day
    int64_t kept = 0;  // the player's best score that day, this one or an earlier
};

class RankingSubmitCommand {
  public:
    static RankingSubmitResult runTimeAttack(ServiceContext& context, const Request& request);
    static RankingSubmitResult runInfinity(ServiceContext& context, const Request& request);
};
