// The daily ranking boards and their reward marks.
#include <string>

#include "server/storage/PgTransaction.h"
#include "server/storage/StorageSql.h"

using storage_sql::rankOrder;

// Keeps one entry per board, day and account, and returns the score that stands afterwards, which
// may not be the one submitted. On TimeAttack, where lower is better, 59000 replaces a stored
// 61000 and is returned; a submitted 65000 changes nothing and 61000 is returned.
int64_t PgTransaction::submitRankingScore(RankingBoard board, int32_t day, int64_t rowId, int64_t score,
                                          double at) {
    // One statement decides and returns the kept score: a concurrent submission for the same entry
    // waits for the row, then compares against the committed score.
    const std::string better = storage_sql::betterThan(board);
    // EXCLUDED is the row offered for insertion. The same condition guards both columns, and both
    // are judged against the row as it was before the update, so score and reached_at change
    // together or not at all.
    const std::string improves = "EXCLUDED.score " + better + " ranking_scores.score";
    pqxx::result kept = tx_.exec_params(
        "INSERT INTO ranking_scores (board, day, account_id, score, reached_at) VALUES ($1, $2, $3, $4, $5) "
        "ON CONFLICT (board, day, account_id) DO UPDATE SET "
        "score = CASE WHEN " +
            improves +
            " THEN EXCLUDED.score ELSE ranking_scores.score END, "
            "reached_at = CASE WHEN " +
            improves +
            " THEN EXCLUDED.reached_at ELSE ranking_scores.reached_at END "
            "RETURNING score",
        storage_sql::boardId(board), day, rowId, score, at);
    // No row when an operator removed the account's entry of that day: the score is not kept.
    return kept.empty() ? score : kept[0][0].as<int64_t>();
}

// Ranks are simply positions in the sorted result, so rankOrder must sort ties the way rankingOf
// counts them, or the two would report different ranks for one account. A negative limit becomes 0
// because PostgreSQL refuses a negative LIMIT.
std::vector<RankingEntry> PgTransaction::rankingTop(RankingBoard board, int32_t day, int limit) {
    pqxx::result rows = tx_.exec_params(
        "SELECT r.account_id, a.user_id, a.nickname, r.score FROM ranking_scores r "
        "JOIN accounts a ON a.id = r.account_id WHERE r.board = $1 AND r.day = $2 "
        "ORDER BY " +
            rankOrder(board) + " LIMIT $3",
        storage_sql::boardId(board), day, limit < 0 ? 0 : limit);
    std::vector<RankingEntry> entries;
    for (const pqxx::row& row : rows) {
        // Taken before the entry is added, so the first row gets rank 1.
        int32_t rank = static_cast<int32_t>(entries.size()) + 1;
        entries.push_back({rank, row[0].as<int64_t>(), row[1].as<std::string>(), row[2].as<std::string>(),
                           row[3].as<int64_t>()});
    }
    return entries;
}

// Counts the entries ahead of the account's own: those with a better score, then equal scores
// reached earlier, then equal times with a lower account id. On Infinity with scores 500, 400 and
// 400, the later 400 has two ahead and gets rank 3. Empty when the account has no entry that day.
std::optional<RankingEntry> PgTransaction::rankingOf(RankingBoard board, int32_t day, int64_t rowId) {
    const std::string better = storage_sql::betterThan(board);
    pqxx::result rows = tx_.exec_params(
        "SELECT r.score, a.user_id, a.nickname, (SELECT COUNT(*) FROM ranking_scores o WHERE o.board = "
        "r.board AND "
        "o.day = r.day AND (o.score " +
            better +
            " r.score OR (o.score = r.score AND (o.reached_at < r.reached_at "
            "OR (o.reached_at = r.reached_at AND o.account_id < r.account_id))))) "
            "FROM ranking_scores r JOIN accounts a ON a.id = r.account_id "
            "WHERE r.board = $1 AND r.day = $2 AND r.account_id = $3",
        storage_sql::boardId(board), day, rowId);
    if (rows.empty()) return std::nullopt;
    const pqxx::row& own = rows[0];
    return RankingEntry{own[3].as<int32_t>() + 1, rowId, own[1].as<std::string>(), own[2].as<std::string>(),
                        own[0].as<int64_t>()};
}

// A day is pending as long as one of its entries lacks a reward mark, so a partly rewarded day is
// listed again. beforeDay itself is excluded, and the oldest day comes first.
std::vector<int32_t> PgTransaction::rankingDaysPending(RankingBoard board, int32_t beforeDay) {
    pqxx::result rows = tx_.exec_params(
        "SELECT DISTINCT r.day FROM ranking_scores r WHERE r.board = $1 AND r.day < $2 AND NOT EXISTS "
        "(SELECT 1 FROM ranking_rewards w WHERE w.board = r.board AND w.day = r.day AND w.account_id = "
        "r.account_id) "
        "ORDER BY r.day",
        storage_sql::boardId(board), beforeDay);
    std::vector<int32_t> days;
    for (const pqxx::row& row : rows) days.push_back(row[0].as<int32_t>());
    return days;
}

// True only for the call that inserts the mark; a repeated one hits the conflict and affects no
// row. The mark belongs to the surrounding transaction, so a rollback removes it together with the
// other work done there.
bool PgTransaction::markRankingRewarded(RankingBoard board, int32_t day, int64_t rowId, double at) {
    pqxx::result inserted = tx_.exec_params(
        "INSERT INTO ranking_rewards (board, day, account_id, rewarded_at) VALUES ($1, $2, $3, $4) "
        "ON CONFLICT (board, day, account_id) DO NOTHING",
        storage_sql::boardId(board), day, rowId, at);
    return inserted.affected_rows() == 1;
}
