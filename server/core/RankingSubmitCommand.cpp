/*
 * Stores the score from an end-of-run report and answers with the player's rank and best score for
 * that day. Both entry points give the shared helper a board and a closure that parses the score,
 * which the helper calls only after the session check. Storing and ranking share one transaction,
 * so the rank takes the new score into account.
 */
#include "server/core/RankingSubmitCommand.h"

#include <string>

#include "server/core/CommandError.h"
#include "server/core/RankingDay.h"
#include "server/core/RankingScore.h"
#include "server/core/SessionCheck.h"

namespace {

std::string_view required(const Request& request, std::string_view key) {
    std::optional<std::string_view> value = request.get(key);
    if (!value) throw CommandError(CommandFailure::Refused, std::string(key) + " is missing");
    return *value;
}

// The key check comes first: a stranger learns nothing about which values pass.
RankingSubmitResult submit(ServiceContext& context, const Request& request, RankingBoard board,
                           const std::function<int64_t()>& parseScore) {
    // One clock reading serves both the day and the stored time, so the two cannot disagree around
    // midnight.
    const double now = context.now();
    const int32_t day = RankingDay::at(now, context.settings.dayOffsetHours);
    return context.storage.transact([&](StorageTransaction& tx) {
        Account account = SessionCheck::require(tx, request);
        // A refused value throws here, before the score is submitted.
        const int64_t score = parseScore();
        const int64_t kept = tx.submitRankingScore(board, day, account.rowId, score, now);
        std::optional<RankingEntry> own = tx.rankingOf(board, day, account.rowId);
        // Rank 0 stands for no entry found.
        return RankingSubmitResult{board, own ? own->rank : 0, kept};
    });
}

}  // namespace

RankingSubmitResult RankingSubmitCommand::runTimeAttack(ServiceContext& context, const Request& request) {
    return submit(context, request, RankingBoard::TimeAttack, [&] {
        return RankingScore::parseClearTime(required(request, "ClearTime"),
                                            context.settings.minClearTimeSeconds);
    });
}

RankingSubmitResult RankingSubmitCommand::runInfinity(ServiceContext& context, const Request& request) {
    return submit(context, request, RankingBoard::Infinity,
                  [&] { return RankingScore::parsePoints(required(request, "Point")); });
}
