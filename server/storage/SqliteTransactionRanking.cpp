// The daily ranking boards and their reward marks.
#include <string>

#include "server/storage/SqliteStatement.h"
#include "server/storage/SqliteTransaction.h"
#include "server/storage/StorageSql.h"

using storage_sql::rankOrder;

// Keeps one row per board, day and account and returns the score that stands afterwards. If higher
// is better on the board, submitting 400 over a stored 500 leaves the row and its reached_at alone
// and returns 500.
int64_t SqliteTransaction::submitRankingScore(RankingBoard board, int32_t day, int64_t rowId, int64_t score,
                                              double at) {
    // The comparison operator as SQL text, since the better direction depends on the board and an
    // operator cannot be bound as a value.
    const char* better = storage_sql::betterThan(board);
    SqliteStatement upsert(
        db_, std::string("INSERT INTO ranking_scores (board, day, account_id, score, reached_at) "
                         "VALUES (?, ?, ?, ?, ?) ON CONFLICT (board, day, account_id) DO UPDATE "
                         "SET score = excluded.score, reached_at = excluded.reached_at "
                         "WHERE excluded.score ") +
                 better + " ranking_scores.score");
    upsert.bind(1, int64_t{storage_sql::boardId(board)})
        .bind(2, int64_t{day})
        .bind(3, rowId)
        .bind(4, score)
        .bind(5, at)
        .run();
    // Read back because the upsert may have left an earlier, better score in place.
    SqliteStatement kept(db_,
                         "SELECT score FROM ranking_scores WHERE board = ? AND day = ? AND account_id = ?");
    kept.bind(1, int64_t{storage_sql::boardId(board)}).bind(2, int64_t{day}).bind(3, rowId);
    return kept.step() ? kept.int64At(0) : score;
}

// The rank is the position in the sorted result, starting at 1, so equal scores still get
// different ranks. rankingOf counts by its own condition, so a change to rankOrder must be matched
// there.
std::vector<RankingEntry> SqliteTransaction::rankingTop(RankingBoard board, int32_t day, int limit) {
    SqliteStatement query(db_,
                          "SELECT r.account_id, a.user_id, a.nickname, r.score FROM ranking_scores r "
                          "JOIN accounts a ON a.id = r.account_id WHERE r.board = ? AND r.day = ? ORDER BY " +
                              rankOrder(board) + " LIMIT ?");
    query.bind(1, int64_t{storage_sql::boardId(board)}).bind(2, int64_t{day}).bind(3, int64_t{limit});
    std::vector<RankingEntry> entries;
    while (query.step()) {
        int32_t rank = static_cast<int32_t>(entries.size()) + 1;
        entries.push_back({rank, query.int64At(0), query.textAt(1), query.textAt(2), query.int64At(3)});
    }
    return entries;
}

// Computes the rank by counting the scores ahead of the account's own: three ahead give rank 4.
// Returns nullopt when the account has no score on that board and day.
std::optional<RankingEntry> SqliteTransaction::rankingOf(RankingBoard board, int32_t day, int64_t rowId) {
    SqliteStatement own(db_,
                        "SELECT r.score, r.reached_at, a.user_id, a.nickname FROM ranking_scores r "
                        "JOIN accounts a ON a.id = r.account_id "
                        "WHERE r.board = ? AND r.day = ? AND r.account_id = ?");
    own.bind(1, int64_t{storage_sql::boardId(board)}).bind(2, int64_t{day}).bind(3, rowId);
    if (!own.step()) return std::nullopt;
    RankingEntry entry{0, rowId, own.textAt(2), own.textAt(3), own.int64At(0)};
    const double reachedAt = own.doubleAt(1);
    const char* better = storage_sql::betterThan(board);
    // Among equal scores the one reached earlier is ahead, and at the same time the smaller
    // account id. The last comparison is strict, so this tie-break does not count the account's
    // own row.
    SqliteStatement ahead(db_,
                          std::string("SELECT COUNT(*) FROM ranking_scores WHERE board = ? AND day = ? AND "
                                      "(score ") +
                              better +
                              " ? OR (score = ? AND (reached_at < ? OR "
                              "(reached_at = ? AND account_id < ?))))");
    // The score is bound twice, for the better and the equal case, and reachedAt twice for the
    // same reason.
    ahead.bind(1, int64_t{storage_sql::boardId(board)})
        .bind(2, int64_t{day})
        .bind(3, entry.score)
        .bind(4, entry.score);
    ahead.bind(5, reachedAt).bind(6, reachedAt).bind(7, rowId);
    entry.rank = ahead.step() ? static_cast<int32_t>(ahead.int64At(0)) + 1 : 1;
    return entry;
}

// A day stays pending while at least one account with a score on it has no reward mark, so a day
// rewarded only in part is listed again. beforeDay itself is excluded; days come oldest first.
std::vector<int32_t> SqliteTransaction::rankingDaysPending(RankingBoard board, int32_t beforeDay) {
    SqliteStatement query(db_,
                          "SELECT DISTINCT r.day FROM ranking_scores r WHERE r.board = ? AND r.day < ? AND "
                          "NOT EXISTS (SELECT 1 FROM ranking_rewards w WHERE w.board = r.board AND "
                          "w.day = r.day AND w.account_id = r.account_id) ORDER BY r.day");
    query.bind(1, int64_t{storage_sql::boardId(board)}).bind(2, int64_t{beforeDay});
    std::vector<int32_t> days;
    while (query.step()) days.push_back(static_cast<int32_t>(query.int64At(0)));
    return days;
}

// True only for the call that sets the mark. A repeat hits the conflict, changes no row and
// returns false, so a caller can tie the reward to this result and give it once.
bool SqliteTransaction::markRankingRewarded(RankingBoard board, int32_t day, int64_t rowId, double at) {
    SqliteStatement insert(db_,
                           "INSERT INTO ranking_rewards (board, day, account_id, rewarded_at) "
                           "VALUES (?, ?, ?, ?) ON CONFLICT (board, day, account_id) DO NOTHING");
    insert.bind(1, int64_t{storage_sql::boardId(board)})
        .bind(2, int64_t{day})
        .bind(3, rowId)
        .bind(4, at)
        .run();
    return sqlite3_changes(db_) == 1;
}
