/*
 * Builds the operator's reports by running each query inside a storage transaction, so the parts
 * of one view are read together. Time and settings come from the shared context and are taken
 * before the transaction opens. Work that needs no storage, such as decoding jewels, runs on the
 * rows after the transaction has returned them. Removing a ranking entry is the one change made
 * here, and its audit record is written in the same transaction.
 */
#include "server/core/console/ReportConsole.h"

#include <cmath>

#include "server/core/RankingDay.h"
#include "server/core/console/ConsoleError.h"
#include "server/core/console/ProfileDecoder.h"

Dashboard ReportConsole::dashboard() {
    // The dashboard counts whole UTC days since the epoch, unlike the ranking methods, which shift
    // the day by dayOffsetHours.
    const int32_t today = static_cast<int32_t>(std::floor(context_.now() / 86400));
    return context_.storage.transact([today](StorageTransaction& tx) {
        Dashboard board;
        // Both ends of the range count, hence the + 1: if today is day 100, it asks for days 71 to
        // 100, which is 30 days.
        board.totals = tx.admin().totals(today);
        board.days = tx.admin().dailyStats(today - kDashboardDays + 1, today);
        return board;
    });
}

std::vector<EconomyFlag> ReportConsole::economyWatch() {
    const double since = context_.now() - kEconomyWindowSeconds;
    std::vector<SavePair> pairs = context_.storage.transact(
        [since](StorageTransaction& tx) { return tx.admin().savePairs(since, 5000); });
    std::vector<EconomyFlag> flags;
    for (const SavePair& pair : pairs) {
        std::optional<int64_t> before = ProfileDecoder::jewelsOf(pair.previousCharInfo);
        std::optional<int64_t> after = ProfileDecoder::jewelsOf(pair.charInfo);
        // A rise needs both ends, so a pair with an unreadable text on either side is left out
        // rather than counted as zero.
        if (!before || !after) continue;
        // Going from 100 to 450 jewels with 200 purchased and 50 mailed leaves 100 unexplained and
        // is flagged. Spending lowers the result, so a zero or negative one says nothing and is
        // dropped.
        const int64_t unexplained = (*after - *before) - pair.purchasedJewels - pair.mailedJewels;
        if (unexplained > 0) flags.push_back({pair, *before, *after, unexplained});
    }
    return flags;
}

std::vector<HackReport> ReportConsole::hackReports() {
    return context_.storage.transact([](StorageTransaction& tx) { return tx.admin().hackReports(0, 500); });
}

std::vector<AuditEntry> ReportConsole::audit(int64_t beforeId) {
    return context_.storage.transact(
        [beforeId](StorageTransaction& tx) { return tx.admin().auditLog(beforeId, 200); });
}

RankingBoardView ReportConsole::ranking(RankingBoard board, int daysBack) {
    if (daysBack < 0 || daysBack > 1) throw ConsoleError(ConsoleFailure::Invalid, "today or yesterday");
    const int32_t day = RankingDay::at(context_.now(), context_.settings.dayOffsetHours) - daysBack;
    return context_.storage.transact([board, day](StorageTransaction& tx) {
        return RankingBoardView{board, day, tx.rankingTop(board, day, 100),
                                tx.admin().rankingRemovals(board, day)};
    });
}

void ReportConsole::removeRankingEntry(const std::string& by, RankingBoard board, int32_t day,
                                       const std::string& userId) {
    const int32_t today = RankingDay::at(context_.now(), context_.settings.dayOffsetHours);
    // The day comes from the caller and is an absolute number, so it is checked against the
    // current ranking day again: a page opened before the day turned may name a day that is now
    // too old.
    if (day != today && day != today - 1)
        throw ConsoleError(ConsoleFailure::Invalid, "only today's and yesterday's entries can be removed");
    // Read once, so the removal and its audit entry carry the same time.
    const double now = context_.now();
    context_.storage.transact([by, board, day, userId, now](StorageTransaction& tx) {
        // The caller names the player by user id, while the board entry is removed by the
        // account's row id.
        std::optional<Account> account = tx.findAccountByUserId(userId);
        if (!account) throw ConsoleError(ConsoleFailure::NotFound, "no player with user id " + userId);
        if (!tx.admin().removeRankingEntry(board, day, account->rowId, by, now))
            throw ConsoleError(ConsoleFailure::NotFound, "the player has no entry on that board and day");
        const char* name = board == RankingBoard::TimeAttack ? "time attack" : "infinity";
        tx.admin().addAudit({0, by, "ranking-remove", userId,
                             std::string(name) + " day " + std::to_string(day) +
                                 ": entry removed from the list "
                                 "and its rewards",
                             now});
    });
}
