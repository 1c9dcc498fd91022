// Ranking removals, the dashboard's figures and the economy watch's save pairs on SQLite.
#include <map>
#include <string>

#include "server/storage/AdminSql.h"
#include "server/storage/SqliteAdminTransaction.h"
#include "server/storage/SqliteStatement.h"
#include "server/storage/StorageSql.h"

// Moves a score from the board to the removals. The row kept there also makes the trigger on
// ranking_scores drop new scores of that account for the same board and day.
bool SqliteAdminTransaction::removeRankingEntry(RankingBoard board, int32_t day, int64_t rowId,
                                                const std::string& by, double at) {
    const int64_t boardId = storage_sql::boardId(board);
    // The copy must come before the DELETE, since it reads the score from the row about to go.
    SqliteStatement keep(
        db_,
        "INSERT INTO ranking_removals (board, day, account_id, score, removed_by, removed_at) "
        "SELECT board, day, account_id, score, ?, ? FROM ranking_scores "
        "WHERE board = ? AND day = ? AND account_id = ? ON CONFLICT DO NOTHING");
    keep.bind(1, by).bind(2, at).bind(3, boardId).bind(4, int64_t{day}).bind(5, rowId).run();
    // No row is copied if the account has no score on that board and day or a removal is already
    // recorded; the board is then left as it is.
    if (sqlite3_changes(db_) != 1) return false;
    SqliteStatement(db_, "DELETE FROM ranking_scores WHERE board = ? AND day = ? AND account_id = ?")
        .bind(1, boardId)
        .bind(2, int64_t{day})
        .bind(3, rowId)
        .run();
    return true;
}

std::vector<RankingRemoval> SqliteAdminTransaction::rankingRemovals(RankingBoard board, int32_t day) {
    SqliteStatement query(
        db_,
        "SELECT r.board, r.day, r.account_id, a.user_id, a.nickname, r.score, r.removed_by, "
        "r.removed_at FROM ranking_removals r JOIN accounts a ON a.id = r.account_id "
        "WHERE r.board = ? AND r.day = ? ORDER BY r.removed_at");
    query.bind(1, int64_t{storage_sql::boardId(board)}).bind(2, int64_t{day});
    std::vector<RankingRemoval> all;
    while (query.step())
        all.push_back({static_cast<int32_t>(query.int64At(0)), static_cast<int32_t>(query.int64At(1)),
                       query.int64At(2), query.textAt(3), query.textAt(4), query.int64At(5), query.textAt(6),
                       query.doubleAt(7)});
    return all;
}

// Gives one entry for each day from firstDay to lastDay, both included, even for days without
// activity. If firstDay is after lastDay the result is empty.
std::vector<DailyStats> SqliteAdminTransaction::dailyStats(int32_t firstDay, int32_t lastDay) {
    std::map<int32_t, DailyStats> days;
    for (int32_t day = firstDay; day <= lastDay; ++day) days[day].day = day;
    // Runs one grouped query and hands each row to `apply`. Column 0 must be the day, and the
    // first two parameters are the first and last day. A day outside the prepared range is
    // skipped, not added.
    auto fill = [&](const char* sql, auto apply) {
        SqliteStatement query(db_, sql);
        query.bind(1, int64_t{firstDay}).bind(2, int64_t{lastDay});
        while (query.step()) {
            auto found = days.find(static_cast<int32_t>(query.int64At(0)));
            if (found != days.end()) apply(found->second, query);
        }
    };
    // account_days has one row per account and day, so COUNT(*) is the number of players and
    // SUM(saves) their saves.
    fill("SELECT day, SUM(saves), COUNT(*) FROM account_days WHERE day BETWEEN ? AND ? GROUP BY day",
         [](DailyStats& d, const SqliteStatement& q) {
             d.saves = q.int64At(1);
             d.activePlayers = q.int64At(2);
         });
    // Days are whole multiples of 86400 seconds in UTC: day 20000 runs from 1728000000 up to but
    // not including 1728086400. Accounts from before created_at existed hold 0 and fall on day 0.
    fill(
        "SELECT CAST(created_at / 86400 AS INTEGER) AS day, COUNT(*) FROM accounts "
        "WHERE created_at >= ?1 * 86400.0 AND created_at < (?2 + 1) * 86400.0 GROUP BY day",
        [](DailyStats& d, const SqliteStatement& q) { d.newPlayers = q.int64At(1); });
    // Refunded purchases are counted as well, on the day they were credited.
    fill(
        "SELECT CAST(credited_at / 86400 AS INTEGER) AS day, COUNT(*), SUM(jewels) FROM purchases "
        "WHERE credited_at >= ?1 * 86400.0 AND credited_at < (?2 + 1) * 86400.0 GROUP BY day",
        [](DailyStats& d, const SqliteStatement& q) {
            d.purchases = q.int64At(1);
            d.jewelsSold = q.int64At(2);
        });
    std::vector<DailyStats> series;
    // The map is sorted by its key, so the series runs from the oldest day to the newest.
    for (const auto& [day, stats] : days) series.push_back(stats);
    return series;
}

DashboardTotals SqliteAdminTransaction::totals(int32_t today) {
    auto count = [&](const char* sql, int64_t parameter) {
        SqliteStatement query(db_, sql);
        // INT64_MIN marks a statement that has no placeholder to bind.
        if (parameter != INT64_MIN) query.bind(1, parameter);
        return query.step() ? query.int64At(0) : 0;
    };
    DashboardTotals t;
    t.players = count("SELECT COUNT(*) FROM accounts", INT64_MIN);
    t.activeToday = count("SELECT COUNT(*) FROM account_days WHERE day = ?", today);
    // Seven days including today: for day 20000 these are 19994 to 20000. DISTINCT is needed
    // because a player has a row for each active day.
    t.activeWeek = count("SELECT COUNT(DISTINCT account_id) FROM account_days WHERE day > ?", today - 7);
    t.newToday = count(
        "SELECT COUNT(*) FROM accounts WHERE created_at >= ?1 * 86400.0 AND created_at < (?1 + 1) * 86400.0",
        today);
    t.openMessages = count("SELECT COUNT(*) FROM player_messages WHERE handled_by = ''", INT64_MIN);
    // Starts at midnight of today - 6, so it covers the same seven days as activeWeek.
    t.hackReportsWeek =
        count("SELECT COUNT(*) FROM hack_reports WHERE reported_at >= ? * 86400.0", today - 6);
    return t;
}

// Pairs each version saved since `since` with the account's next older stored one, plus the jewels
// bought and claimed by mail between the two. Gaps in the numbers are fine: with 5 and 8 stored, 8
// pairs with 5. An account's oldest stored version has no partner and is left out.
std::vector<SavePair> SqliteAdminTransaction::savePairs(double since, int limit) {
    // Both sums exclude the older save's time and include the newer one's, so a credit falls in
    // one pair only. With saves at 100, 200 and 300, a purchase at 200 belongs to the first pair.
    // kJewelMailKinds follows IN directly, so it has to be a complete parenthesised list.
    SqliteStatement query(
        db_, std::string("SELECT v.account_id, a.user_id, a.nickname, v.version, v.saved_at, v.char_info, "
                         "p.saved_at, p.char_info, "
                         "(SELECT COALESCE(SUM(jewels), 0) FROM purchases WHERE account_id = v.account_id "
                         "AND credited_at > p.saved_at AND credited_at <= v.saved_at), "
                         "(SELECT COALESCE(SUM(value), 0) FROM mails WHERE account_id = v.account_id AND "
                         "claimed <> 0 AND mail_type IN ") +
                 admin_sql::kJewelMailKinds +
                 " AND claimed_at > p.saved_at AND claimed_at <= v.saved_at) "
                 "FROM profile_versions v JOIN profile_versions p ON p.account_id = v.account_id AND "
                 "p.version = (SELECT MAX(version) FROM profile_versions WHERE account_id = v.account_id "
                 "AND version < v.version) JOIN accounts a ON a.id = v.account_id "
                 "WHERE v.saved_at >= ? ORDER BY v.saved_at DESC, v.account_id LIMIT ?");
    query.bind(1, since).bind(2, int64_t{limit});
    std::vector<SavePair> pairs;
    while (query.step())
        pairs.push_back({query.int64At(0), query.textAt(1), query.textAt(2), query.int64At(3),
                         query.doubleAt(4), query.textAt(5), query.doubleAt(6), query.textAt(7),
                         query.int64At(8), query.int64At(9)});
    return pairs;
}
