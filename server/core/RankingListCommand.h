#pragma once
// The four ranking lists ("infinitydungeonranking", "infinitydungeonranking_yesterday",
// "infinitydungeon2ranking", "infinitydungeon2ranking_yesterday"): after the key check, the player's
// own entry on that day and the day's best kListLength in rank order. Today is the ranking day of now
// (RankingDay), yesterday the day before.
#include <optional>
#include <vector>

#include "server/core/Request.h"
#include "server/core/ServiceContext.h"
#include "server/storage/Ranking.h"

struct RankingListResult {
    RankingBoard board = RankingBoard::TimeAttack;
    std::optional<RankingEntry> own;  // nullopt when the player has no entry that day
    std::vector<RankingEntry> top;
};

class RankingListCommand {
  public:
    static constexpr int kListLength = 100;

    static RankingListResult runTimeAttackToday(ServiceContext& context, const Request& request);
    static RankingListResult runTimeAttackYesterday(ServiceContext& context, const Request& request);
    static RankingListResult runInfinityToday(ServiceContext& context, const Request& request);
    static RankingListResult runInfinityYesterday(ServiceContext& context, const Request& request);
};
