/*
 * Pays out finished ranking days: for each board it lists the pending days, loads a day's whole
 * ranking and mails its entries in batches, each batch in a transaction of its own. A failure part
 * way therefore leaves the earlier batches paid, and a later run skips those entries by their
 * marks.
 */
#include "server/core/RankingRewardJob.h"

#include <algorithm>
#include <climits>
#include <ctime>
#include <string>

#include "server/core/MailTime.h"
#include "server/core/RankingDay.h"
#include "server/core/ServerLog.h"

namespace {

constexpr int32_t kRewardByRank[11] = {200, 170, 120, 100, 80, 70, 60, 50, 35, 25, 10};
constexpr size_t kMailsPerTransaction = 100;

const char* boardName(RankingBoard board) {
    return board == RankingBoard::TimeAttack ? "time attack" : "infinity";
}

// "ranking rewards: time attack day 20445 (2025-12-23), 37 ranked, 37 mailed"; the date is the day's
// local date.
std::string logLine(const RankingRewardDay& done) {
    // The zone offset is left out on purpose: day * 86400 read as UTC prints the local calendar
    // date, while startOf() with a positive offset would fall on the date before.
    std::time_t seconds = static_cast<std::time_t>(int64_t{done.day} * 86400);
    std::tm date{};
    gmtime_r(&seconds, &date);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &date);
    return std::string("ranking rewards: ") + boardName(done.board) + " day " + std::to_string(done.day) +
           " (" + text + "), " + std::to_string(done.ranked) + " ranked, " + std::to_string(done.mailed) +
           " mailed";
}

Mail rewardMail(RankingBoard board, const RankingEntry& entry, double now) {
    return Mail{0,
                "Ranking",
                entry.userId,
                MailTime::at(now),
                RankingRewardJob::mailKind(board),
                entry.rank,
                RankingRewardJob::rewardFor(entry.rank),
                std::string("Daily ") + boardName(board) + " ranking reward"};
}

// Mails entries [begin, end) that are not yet marked, in one transaction; returns how many.
int rewardBatch(Storage& storage, RankingBoard board, int32_t day, const std::vector<RankingEntry>& entries,
                size_t begin, size_t end, double now) {
    return storage.transact([&](StorageTransaction& tx) {
        int mailed = 0;
        for (size_t i = begin; i < end; ++i) {
            // The mark comes first and its result decides: false means the entry was already
            // rewarded, so it gets no mail and is not counted.
            if (!tx.markRankingRewarded(board, day, entries[i].rowId, now)) continue;
            tx.addMail(entries[i].rowId, rewardMail(board, entries[i], now));
            ++mailed;
        }
        return mailed;
    });
}

RankingRewardDay rewardDay(Storage& storage, RankingBoard board, int32_t day, double now) {
    // INT_MAX asks for the whole ranking, so `ranked` counts all entries and not just a top list.
    const std::vector<RankingEntry> entries =
        storage.transact([&](StorageTransaction& tx) { return tx.rankingTop(board, day, INT_MAX); });
    RankingRewardDay done{board, day, static_cast<int>(entries.size()), 0};
    for (size_t begin = 0; begin < entries.size(); begin += kMailsPerTransaction) {
        // With 250 entries the batches are [0, 100), [100, 200) and [200, 250).
        size_t end = std::min(entries.size(), begin + kMailsPerTransaction);
        done.mailed += rewardBatch(storage, board, day, entries, begin, end, now);
    }
    return done;
}

}  // namespace

int32_t RankingRewardJob::rewardFor(int32_t rank) {
    // The rank itself is the index: rank 3 pays 100, ranks 10 and 250 both pay 10, and a negative
    // rank pays the same 200 as rank 0.
    return kRewardByRank[std::clamp(rank, 0, 10)];
}

const char* RankingRewardJob::mailKind(RankingBoard board) {
    return board == RankingBoard::TimeAttack ? "TimeAttackReward" : "InfinityReward";
}

std::vector<RankingRewardDay> RankingRewardJob::run(Storage& storage, int dayOffsetHours, double now) {
    // At 00:00:30 local time the shifted clock still lies in yesterday, so yesterday is not yet
    // paid; from 00:01:00 on it is.
    const int32_t firstOpenDay = RankingDay::at(now - kSettleSeconds, dayOffsetHours);
    std::vector<RankingRewardDay> handled;
    for (RankingBoard board : {RankingBoard::TimeAttack, RankingBoard::Infinity}) {
        const std::vector<int32_t> days = storage.transact(
            [&](StorageTransaction& tx) { return tx.rankingDaysPending(board, firstOpenDay); });
        for (int32_t day : days) {
            RankingRewardDay done = rewardDay(storage, board, day, now);
            // Reached only when all batches of the day went through; an exception ends the run
            // without this line and leaves the remaining days to a later run.
            ServerLog::info(logLine(done));
            handled.push_back(done);
        }
    }
    return handled;
}
