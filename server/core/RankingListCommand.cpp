/*
 * Answers the four ranking list requests through one shared helper; the public methods differ only
 * in the board and in how many days back they look. The helper fixes the day from the clock, then
 * checks the session and reads the player's own entry and the top list inside one transaction.
 */
#include "server/core/RankingListCommand.h"

#include "server/core/RankingDay.h"
#include "server/core/SessionCheck.h"

namespace {

RankingListResult list(ServiceContext& context, const Request& request, RankingBoard board,
                       int32_t daysBack) {
    // Days are consecutive whole numbers, so subtracting 1 gives yesterday across month and year
    // ends too.
    const int32_t day = RankingDay::at(context.now(), context.settings.dayOffsetHours) - daysBack;
    return context.storage.transact([&](StorageTransaction& tx) {
        Account account = SessionCheck::require(tx, request);
        return RankingListResult{board, tx.rankingOf(board, day, account.rowId),
                                 tx.rankingTop(board, day, RankingListCommand::kListLength)};
    });
}

}  // namespace

RankingListResult RankingListCommand::runTimeAttackToday(ServiceContext& context, const Request& request) {
    return list(context, request, RankingBoard::TimeAttack, 0);
}

RankingListResult RankingListCommand::runTimeAttackYesterday(ServiceContext& context,
                                                             const Request& request) {
    return list(context, request, RankingBoard::TimeAttack, 1);
}

RankingListResult RankingListCommand::runInfinityToday(ServiceContext& context, const Request& request) {
    return list(context, request, RankingBoard::Infinity, 0);
}

RankingListResult RankingListCommand::runInfinityYesterday(ServiceContext& context, const Request& request) {
    return list(context, request, RankingBoard::Infinity, 1);
}
