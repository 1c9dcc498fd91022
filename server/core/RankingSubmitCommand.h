#pragma once
// "endinfinitydungeon" ("ClearTime", seconds) and "endinfinitydungeon2" ("Point"): after the key
// check, keeps the day's best of the player on the board (lowest clear time, highest points) and
// replies one record: field 0 unused (empty), field 1 the player's rank that day, field 2 the kept
// best value. A value no run can produce is refused (result "0" and the reason) and stores nothing.
#include "server/api/Reply.h"
#include "server/api/Request.h"
#include "server/core/ServiceContext.h"

class RankingSubmitCommand {
  public:
    static Reply runTimeAttack(ServiceContext& context, const Request& request);
    static Reply runInfinity(ServiceContext& context, const Request& request);
};
