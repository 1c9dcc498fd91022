// The daily ranking reward job run by two server processes on one database at the same moment, on
// SQLite and on PostgreSQL: every ranked player is mailed once per board and day, whichever process
// gets there first, and later runs mail nothing more.
#include "server/core/RankingDay.h"
#include "server/core/RankingRewardJob.h"
#include "server/core/ServerLog.h"
#include "tests/storage/StorageFixture.h"

namespace storagetest {
namespace {

class RankingRewardJobOnTwoServers : public StorageCase {
  protected:
    void SetUp() override {
        StorageCase::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ServerLog::setQuiet(true);
        other = database->open();
    }
    void TearDown() override {
        other.reset();
        ServerLog::setQuiet(false);
        StorageCase::TearDown();
    }
    std::unique_ptr<Storage> other;
};
PB_ON_BOTH_STORAGES(RankingRewardJobOnTwoServers);

TEST_P(RankingRewardJobOnTwoServers, EachPlayerIsMailedOncePerBoardAndDay) {
    constexpr int kOffset = 9;
    constexpr int32_t kDay = 20445;
    constexpr int kPlayers = 230;  // several transactions' worth
    const double dayStart = static_cast<double>(RankingDay::startOf(kDay, kOffset));
    std::vector<int64_t> rows;
    for (int n = 0; n < kPlayers; ++n) {
        rows.push_back(addAccount("rank" + std::to_string(n)));
        storage->transact([&](StorageTransaction& tx) {
            tx.submitRankingScore(RankingBoard::TimeAttack, kDay, rows.back(), 20000 + n, dayStart + n);
            if (n % 2 == 0) tx.submitRankingScore(RankingBoard::Infinity, kDay, rows.back(), n, dayStart + n);
        });
    }
    const double now = static_cast<double>(RankingDay::startOf(kDay + 1, kOffset)) + 120;
    int mailed[2] = {0, 0};
    Storage* servers[2] = {storage.get(), other.get()};
    runConcurrently(2, [&](int i) {
        for (const RankingRewardDay& day : RankingRewardJob::run(*servers[i], kOffset, now))
            mailed[i] += day.mailed;
    });
    EXPECT_EQ(mailed[0] + mailed[1], kPlayers + kPlayers / 2);

    for (int n = 0; n < kPlayers; ++n) {
        std::vector<Mail> mails =
            inTransaction([&](StorageTransaction& tx) { return tx.unclaimedMails(rows[n]); });
        ASSERT_EQ(mails.size(), n % 2 == 0 ? 2u : 1u) << n;
        for (const Mail& mail : mails) {
            const bool timeAttack = mail.mailType == "TimeAttackReward";
            const int rank = timeAttack ? n + 1 : (kPlayers - 1 - n) / 2 + 1;
            EXPECT_EQ(mail.tempValue, rank) << n << " " << mail.mailType;
            EXPECT_EQ(mail.value, RankingRewardJob::rewardFor(rank));
        }
    }
    for (Storage* server : servers) EXPECT_TRUE(RankingRewardJob::run(*server, kOffset, now + 60).empty());
}

}  // namespace
}  // namespace storagetest
