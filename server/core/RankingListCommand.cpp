#include "server/core/RankingListCommand.h"

#include <string>

#include "server/core/RankingDay.h"
#include "server/core/RankingScore.h"
#include "server/core/ServerLog.h"
#include "server/core/SessionCheck.h"

namespace {

// Nicknames and user ids cannot hold the reply separators (they are refused where they enter), but
// a stored text that does anyway must not break the list: its separators are dropped, and logged.
std::string fieldText(const std::string& text, const RankingEntry& entry) {
    if (!Reply::hasSeparator(text)) return text;
    ServerLog::warning("ranking entry of account " + std::to_string(entry.rowId) +
                       " holds a reply separator; sent without it");
    std::string clean;
    for (char c : text) {
        if (c != '&' && c != '`') clean += c;
    }
    return clean;
}

Reply list(ServiceContext& context, const Request& request, RankingBoard board, int32_t daysBack,
           std::string_view command) {
    const int32_t day = RankingDay::at(context.now(), context.settings.dayOffsetHours) - daysBack;
    struct Standings {
        std::optional<RankingEntry> own;
        std::vector<RankingEntry> top;
    };
    Standings standings = context.storage.transact([&](StorageTransaction& tx) {
        Account account = SessionCheck::require(tx, request);
        return Standings{tx.rankingOf(board, day, account.rowId),
                         tx.rankingTop(board, day, RankingListCommand::kListLength)};
    });
    const std::optional<RankingEntry>& own = standings.own;
    std::vector<Reply::Record> records;
    records.push_back(own ? Reply::Record{RankingScore::format(board, own->score), std::to_string(own->rank)}
                          : Reply::Record{"0", "0"});
    for (const RankingEntry& entry : standings.top) {
        records.push_back({fieldText(entry.userId, entry), fieldText(entry.nickname, entry),
                           RankingScore::format(board, entry.score)});
    }
    return Reply::of(command, "1", records);
}

}  // namespace

Reply RankingListCommand::runTimeAttackToday(ServiceContext& context, const Request& request) {
    return list(context, request, RankingBoard::TimeAttack, 0, "infinitydungeonranking");
}

Reply RankingListCommand::runTimeAttackYesterday(ServiceContext& context, const Request& request) {
    return list(context, request, RankingBoard::TimeAttack, 1, "infinitydungeonranking_yesterday");
}

Reply RankingListCommand::runInfinityToday(ServiceContext& context, const Request& request) {
    return list(context, request, RankingBoard::Infinity, 0, "infinitydungeon2ranking");
}

Reply RankingListCommand::runInfinityYesterday(ServiceContext& context, const Request& request) {
    return list(context, request, RankingBoard::Infinity, 1, "infinitydungeon2ranking_yesterday");
}
