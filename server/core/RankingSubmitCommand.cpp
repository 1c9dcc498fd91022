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
Reply submit(ServiceContext& context, const Request& request, RankingBoard board, std::string_view command,
             const std::function<int64_t()>& parseScore) {
    const double now = context.now();
    const int32_t day = RankingDay::at(now, context.settings.dayOffsetHours);
    struct Standing {
        int64_t kept = 0;
        int32_t rank = 0;
    };
    Standing standing = context.storage.transact([&](StorageTransaction& tx) {
        Account account = SessionCheck::require(tx, request);
        const int64_t score = parseScore();
        const int64_t kept = tx.submitRankingScore(board, day, account.rowId, score, now);
        std::optional<RankingEntry> own = tx.rankingOf(board, day, account.rowId);
        return Standing{kept, own ? own->rank : 0};
    });
    return Reply::of(command, "1",
                     {{"", std::to_string(standing.rank), RankingScore::format(board, standing.kept)}});
}

}  // namespace

Reply RankingSubmitCommand::runTimeAttack(ServiceContext& context, const Request& request) {
    return submit(context, request, RankingBoard::TimeAttack, "endinfinitydungeon", [&] {
        return RankingScore::parseClearTime(required(request, "ClearTime"),
                                            context.settings.minClearTimeSeconds);
    });
}

Reply RankingSubmitCommand::runInfinity(ServiceContext& context, const Request& request) {
    return submit(context, request, RankingBoard::Infinity, "endinfinitydungeon2",
                  [&] { return RankingScore::parsePoints(required(request, "Point")); });
}
