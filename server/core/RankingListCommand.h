#pragma once
// The four ranking lists ("infinitydungeonranking", "infinitydungeonranking_yesterday",
// "infinitydungeon2ranking", "infinitydungeon2ranking_yesterday"): after the key check, the first
// record is the player's own value and rank on that day ("0" and "0" without an entry), then the
// day's best 100 in rank order as (user id, nickname, value). Today is the ranking day of now
// (RankingDay), yesterday the day before.
#include "server/api/Reply.h"
#include "server/api/Request.h"
#include "server/core/ServiceContext.h"

class RankingListCommand {
  public:
    static constexpr int kListLength = 100;

    static Reply runTimeAttackToday(ServiceContext& context, const Request& request);
    static Reply runTimeAttackYesterday(ServiceContext& context, const Request& request);
    static Reply runInfinityToday(ServiceContext& context, const Request& request);
    static Reply runInfinityYesterday(ServiceContext& context, const Request& request);
};
