// Ranking removals, the dashboard's figures and the economy watch's save pairs on PostgreSQL.
#include <map>
#include <string>

#include "server/storage/AdminSql.h"
#include "server/storage/PgAdminTransaction.h"
#include "server/storage/StorageSql.h"

bool PgAdminTransaction::removeRankingEntry(RankingBoard board, int32_t day, int64_t rowId,
                                            const std::string& by, double at) {
    const int32_t boardId = storage_sql::boardId(board);
    // Copies the score into ranking_removals before the DELETE, as afterwards there would be
    // nothing left to copy. No row is inserted when the account has no score that day or a
    // conflicting removal is already recorded; the method then returns false and leaves
    // ranking_scores alone. Both statements belong to one transaction, so a failure cannot leave
    // the entry in neither table.
    pqxx::result kept = tx_.exec_params(
        "INSERT INTO ranking_removals (board, day, account_id, score, removed_by, removed_at) "
        "SELECT board, day, account_id, score, $4, $5 FROM ranking_scores "
        "WHERE board = $1 AND day = $2 AND account_id = $3 ON CONFLICT DO NOTHING",
        boardId, day, rowId, by, at);
    if (kept.affected_rows() != 1) return false;
    tx_.exec_params("DELETE FROM ranking_scores WHERE board = $1 AND day = $2 AND account_id = $3", boardId,
                    day, rowId);
    return true;
}

std::vector<RankingRemoval> PgAdminTransaction::rankingRemovals(RankingBoard board, int32_t day) {
    pqxx::result rows = tx_.exec_params(
        "SELECT r.board, r.day, r.account_id, a.user_id, a.nickname, r.score, r.removed_by, r.removed_at "
        "FROM ranking_removals r JOIN accounts a ON a.id = r.account_id WHERE r.board = $1 AND r.day = $2 "
        "ORDER BY r.removed_at",
        storage_sql::boardId(board), day);
    std::vector<RankingRemoval> all;
    for (const pqxx::row& r : rows)
        all.push_back({r[0].as<int32_t>(), r[1].as<int32_t>(), r[2].as<int64_t>(), r[3].as<std::string>(),
                       r[4].as<std::string>(), r[5].as<int64_t>(), r[6].as<std::string>(),
                       r[7].as<double>()});
    return all;
}

// Runs three grouped queries and merges them by day number. Both ends of the range are included,
// and a firstDay after lastDay gives an empty series.
std::vector<DailyStats> PgAdminTransaction::dailyStats(int32_t firstDay, int32_t lastDay) {
    std::map<int32_t, DailyStats> days;
    // Creates an entry for each day up front, because the grouped queries return no row for a day
    // without activity and the series would otherwise have gaps.
    for (int32_t day = firstDay; day <= lastDay; ++day) days[day].day = day;
    // Runs one query and hands each row to `apply` with its day's entry. The query must use $1 and
    // $2 as first and last day and return the day as its first column. find() rather than
    // operator[] keeps a day outside the range from being added.
    auto fill = [&](const char* sql, auto apply) {
        for (const pqxx::row& r : tx_.exec_params(sql, firstDay, lastDay)) {
            auto found = days.find(r[0].as<int32_t>());
            if (found != days.end()) apply(found->second, r);
        }
    };
    fill("SELECT day, SUM(saves), COUNT(*) FROM account_days WHERE day BETWEEN $1 AND $2 GROUP BY day",
         [](DailyStats& d, const pqxx::row& r) {
             d.saves = r[1].as<int64_t>();
             d.activePlayers = r[2].as<int64_t>();
         });
    // A day number is the time in seconds divided by 86400, rounded down. Day 20000 runs from
    // 1728000000 up to but not including 1728086400, so the WHERE bounds select the same days that
    // floor() groups by.
    fill(
        "SELECT floor(created_at / 86400)::integer AS day, COUNT(*) FROM accounts "
        "WHERE created_at >= $1 * 86400.0 AND created_at < ($2 + 1) * 86400.0 GROUP BY 1",
        [](DailyStats& d, const pqxx::row& r) { d.newPlayers = r[1].as<int64_t>(); });
    fill(
        "SELECT floor(credited_at / 86400)::integer AS day, COUNT(*), SUM(jewels) FROM purchases "
        "WHERE credited_at >= $1 * 86400.0 AND credited_at < ($2 + 1) * 86400.0 GROUP BY 1",
        [](DailyStats& d, const pqxx::row& r) {
            d.purchases = r[1].as<int64_t>();
            d.jewelsSold = r[2].as<int64_t>();
        });
    // std::map iterates in key order, so the series runs from the oldest day to the newest.
    std::vector<DailyStats> series;
    for (const auto& [day, stats] : days) series.push_back(stats);
    return series;
}

// Gathers the figures as scalar subqueries of one row, in the order of DashboardTotals' fields.
// The weekly ones start six days before today: for today = 100, "day > 93" and "reported_at >= 94
// * 86400" both begin with day 94. DISTINCT counts a player active on several of those days once.
DashboardTotals PgAdminTransaction::totals(int32_t today) {
    pqxx::row r = tx_.exec_params1(
        "SELECT (SELECT COUNT(*) FROM accounts), "
        "(SELECT COUNT(*) FROM account_days WHERE day = $1::integer), "
        "(SELECT COUNT(DISTINCT account_id) FROM account_days WHERE day > $1::integer - 7), "
        "(SELECT COUNT(*) FROM accounts WHERE created_at >= $1::integer * 86400.0 "
        "AND created_at < ($1::integer + 1) * 86400.0), "
        "(SELECT COUNT(*) FROM player_messages WHERE handled_by = ''), "
        "(SELECT COUNT(*) FROM hack_reports WHERE reported_at >= ($1::integer - 6) * 86400.0)",
        today);
    return DashboardTotals{r[0].as<int64_t>(), r[1].as<int64_t>(), r[2].as<int64_t>(),
                           r[3].as<int64_t>(), r[4].as<int64_t>(), r[5].as<int64_t>()};
}

// Pairs each version with the highest one below it, not with version - 1, so gaps are bridged:
// with 3 and 7 stored, 7 is paired with 3. An account's oldest stored version has no predecessor
// and drops out in the join. `since` limits only the later save; the earlier one may be older.
std::vector<SavePair> PgAdminTransaction::savePairs(double since, int limit) {
    // Jewels bought or claimed are summed after the earlier save and up to and including the later
    // one. With saves at 100, 200 and 300, a purchase at 200 counts for the pair 100-200 and not
    // again for 200-300. COALESCE gives 0 where nothing was credited.
    pqxx::result rows = tx_.exec_params(
        std::string(
            "SELECT v.account_id, a.user_id, a.nickname, v.version, v.saved_at, v.char_info, p.saved_at, "
            "p.char_info, (SELECT COALESCE(SUM(jewels), 0) FROM purchases WHERE account_id = v.account_id "
            "AND credited_at > p.saved_at AND credited_at <= v.saved_at), "
            "(SELECT COALESCE(SUM(value), 0) FROM mails WHERE account_id = v.account_id AND claimed "
            "AND mail_type IN ") +
            admin_sql::kJewelMailKinds +
            " AND claimed_at > p.saved_at AND claimed_at <= v.saved_at) "
            "FROM profile_versions v JOIN profile_versions p ON p.account_id = v.account_id AND "
            "p.version = (SELECT MAX(version) FROM profile_versions WHERE account_id = v.account_id "
            "AND version < v.version) JOIN accounts a ON a.id = v.account_id "
            "WHERE v.saved_at >= $1 ORDER BY v.saved_at DESC, v.account_id LIMIT $2",
        since, limit);
    std::vector<SavePair> pairs;
    for (const pqxx::row& r : rows)
        pairs.push_back({r[0].as<int64_t>(), r[1].as<std::string>(), r[2].as<std::string>(),
                         r[3].as<int64_t>(), r[4].as<double>(), r[5].as<std::string>(), r[6].as<double>(),
                         r[7].as<std::string>(), r[8].as<int64_t>(), r[9].as<int64_t>()});
    return pairs;
}
