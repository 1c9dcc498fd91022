/*
 * Seeds ranked accounts on one past day's board, then times a single run of the reward job over
 * the storage. The day and the friend codes are both derived from a hash of the prefix, while user
 * ids and identities contain the prefix itself.
 */
#include "bench/server/RewardJobBench.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <functional>

#include "server/core/RankingDay.h"
#include "server/core/RankingRewardJob.h"

namespace reward_job_bench {

namespace {

constexpr int kAccountsPerTransaction = 500;

// A day's board of its own for this run: far in the past, so that no other run's entries share it.
int32_t boardDay(const std::string& prefix) {
    // The result lies between 1000 and 10999.
    return 1000 + static_cast<int32_t>(std::hash<std::string>{}(prefix) % 10000);
}

void seed(Storage& storage, int players, const std::string& prefix, int32_t day, double now) {
    // Each hash slot spans 100,000 codes, which is why a run may not have more players than that.
    // Slot 3 covers 200300000 to 200399999, and the highest slot still fits in 32 bits.
    const int32_t firstCode =
        200000000 + static_cast<int32_t>(std::hash<std::string>{}(prefix) % 10000) * 100000;
    for (int begin = 0; begin < players; begin += kAccountsPerTransaction) {
        const int end = std::min(players, begin + kAccountsPerTransaction);
        storage.transact([&](StorageTransaction& tx) {
            for (int i = begin; i < end; ++i) {
                Account account;
                account.userId = prefix + "r" + std::to_string(i);
                account.identity = prefix + "reward-" + std::to_string(i);
                account.securityCode = "1234";
                account.friendCode = firstCode + i;
                account.shopBuyState = "0";
                const int64_t rowId = tx.createAccount(account);
                // The score grows with the index, so no two seeded players tie.
                tx.submitRankingScore(RankingBoard::TimeAttack, day, rowId, 1000 + i, now);
            }
        });
    }
}

}  // namespace

RewardJobResult run(Storage& storage, int players, const std::string& prefix) {
    const double now = static_cast<double>(std::time(nullptr));
    const int32_t day = boardDay(prefix);
    seed(storage, players, prefix, day, now);
    const auto start = std::chrono::steady_clock::now();
    RewardJobResult result;
    result.players = players;
    // The job may also handle other days pending in the storage; only mails for this run's day are
    // counted.
    for (const RankingRewardDay& done : RankingRewardJob::run(storage, 0, now))
        if (done.day == day) result.mailed += done.mailed;
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return result;
}

}  // namespace reward_job_bench
