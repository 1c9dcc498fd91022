// The daily ranking reward job on a real SQLite file: one mail per ranked player, day and board with
// the right kind, rank and count; nothing for a day that is not over; nothing more when it runs
// again or from two threads at once. The job runs through SuiteStorage (twice per work under
// PB_TEST_WORK_RUNS=2).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "server/core/RankingDay.h"
#include "server/core/RankingRewardJob.h"
#include "server/core/RankingRewardWorker.h"
#include "server/core/ServerLog.h"
#include "server/storage/SqliteStorage.h"
#include "tests/server/TwiceRunStorage.h"

namespace {

// Drives RankingRewardJob::run with a time passed in, so each case picks a moment relative to a
// day's end and looks at the mails that result. The fixture opens a SQLite file, wraps it in
// SuiteStorage and gives the tests a plain Storage pointer; adding a player, storing a score and
// reading mails are each a transaction of their own on it. Scores must be stored before the run
// that should pay them. The list a run returns, one entry per board and day paid, is checked
// against the mails found afterwards. The last case reaches the job through RankingRewardWorker's
// own thread.
constexpr int kOffset = 9;
// 2023-11-15 in UTC+9 (day 19676) starts at 2023-11-14 15:00 UTC.
constexpr int32_t kDay = 19676;

class RankingRewards : public ::testing::Test {
  protected:
    // The wrapper is built on the open database, so the database comes first; the pointer is taken
    // last, once the wrapper exists.
    RankingRewards() {
        ServerLog::setQuiet(true);
        database = std::make_unique<SqliteStorage>(path);
        suiteStorage = std::make_unique<servertest::SuiteStorage>(*database);
        storage = &suiteStorage->get();
    }
    ~RankingRewards() override {
        // The wrapper refers to the database and goes before it. The files are removed only after
        // SQLite has closed them, including its write-ahead log and shared-memory side files; a
        // suffix that was never created just makes remove fail, which is ignored.
        suiteStorage.reset();
        database.reset();
        for (const char* suffix : {"", "-wal", "-shm"}) std::remove((path + suffix).c_str());
        ServerLog::setQuiet(false);
    }

    // The names and the friend code all derive from n, so n must differ between the players of one
    // test. The result is the row id that score and mailsOf take, not the user id.
    int64_t addPlayer(int n) {
        Account a;
        a.userId = "user" + std::to_string(n);
        a.identity = "device" + std::to_string(n);
        a.nickname = "P" + std::to_string(n);
        a.securityCode = "1234";
        a.friendCode = 20000000 + n;
        a.shopBuyState = "0";
        return storage->transact([&](StorageTransaction& tx) { return tx.createAccount(a); });
    }
    void score(RankingBoard board, int32_t day, int64_t rowId, int64_t value, double at) {
        storage->transact(
            [&](StorageTransaction& tx) { tx.submitRankingScore(board, day, rowId, value, at); });
    }
    std::vector<Mail> mailsOf(int64_t rowId) {
        return storage->transact([&](StorageTransaction& tx) { return tx.unclaimedMails(rowId); });
    }
    // The first second of the day after `day`, plus `seconds`.
    static double after(int32_t day, double seconds) {
        // Negative seconds reach back into `day` itself: after(kDay, -1) is the last second of
        // kDay, and after(kDay - 1, 10) is ten seconds into kDay.
        return static_cast<double>(RankingDay::startOf(day + 1, kOffset)) + seconds;
    }

    // The process id keeps runs of the suite at the same time on separate files. Tests within one
    // process share the path, so the destructor has to delete it.
    std::string path = ::testing::TempDir() + "ranking_rewards_" + std::to_string(getpid()) + ".db";
    std::unique_ptr<SqliteStorage> database;
    std::unique_ptr<servertest::SuiteStorage> suiteStorage;
    // Not owned: it comes from suiteStorage and is valid only as long as that lives.
    Storage* storage = nullptr;
};

TEST(RankingRewardTable, TheCountFollowsTheRankUpToTen) {
    // The count falls step by step to 10 at rank 10 and stays there; 57 stands for the ranks
    // beyond.
    const std::pair<int32_t, int32_t> cases[] = {{0, 200}, {1, 170}, {2, 120}, {3, 100}, {4, 80},  {5, 70},
                                                 {6, 60},  {7, 50},  {8, 35},  {9, 25},  {10, 10}, {57, 10}};
    for (auto [rank, count] : cases) EXPECT_EQ(RankingRewardJob::rewardFor(rank), count) << rank;
}

TEST_F(RankingRewards, EachRankedPlayerGetsOneMailOfTheBoardsKindWithRankAndCount) {
    const double dayStart = static_cast<double>(RankingDay::startOf(kDay, kOffset));
    std::vector<int64_t> players;
    for (int n = 1; n <= 12; ++n) players.push_back(addPlayer(n));
    // Time attack: player n cleared in 10 + n seconds, so player 1 is first. Infinity: the reverse,
    // and player 12 only played the time attack.
    for (int n = 1; n <= 12; ++n) {
        // Time attack ranks the lowest value first, here 11000 for player 1 up to 22000 for player
        // 12. Infinity ranks the highest first: player 11 leads with 1100 and player 1 comes
        // eleventh with 100.
        score(RankingBoard::TimeAttack, kDay, players[n - 1], (10 + n) * 1000, dayStart + n);
        if (n < 12) score(RankingBoard::Infinity, kDay, players[n - 1], 100 * n, dayStart + n);
    }
    std::vector<RankingRewardDay> done = RankingRewardJob::run(*storage, kOffset, after(kDay, 61));
    ASSERT_EQ(done.size(), 2u);
    EXPECT_EQ(done[0].board, RankingBoard::TimeAttack);
    EXPECT_EQ(done[0].day, kDay);
    EXPECT_EQ(done[0].ranked, 12);
    EXPECT_EQ(done[0].mailed, 12);
    EXPECT_EQ(done[1].board, RankingBoard::Infinity);
    EXPECT_EQ(done[1].mailed, 11);

    for (int n = 1; n <= 12; ++n) {
        SCOPED_TRACE(n);
        std::map<std::string, Mail> byKind;
        for (const Mail& mail : mailsOf(players[n - 1])) {
            // A second mail of the same kind makes emplace report false; without the check the map
            // would drop it silently.
            EXPECT_TRUE(byKind.emplace(mail.mailType, mail).second) << "two mails of " << mail.mailType;
        }
        // Stops here when a kind is missing, since at() below would throw.
        ASSERT_EQ(byKind.size(), n < 12 ? 2u : 1u);
        const Mail& timeAttack = byKind.at("TimeAttackReward");
        // The rank in the mail counts from 1, and the same number goes into rewardFor: player 1
        // has rank 1 and gets 170.
        EXPECT_EQ(timeAttack.tempValue, n);
        EXPECT_EQ(timeAttack.value, RankingRewardJob::rewardFor(n));
        EXPECT_EQ(timeAttack.to, "user" + std::to_string(n));
        if (n < 12) {
            const Mail& infinity = byKind.at("InfinityReward");
            // Eleven players are on this board, so player 11 has rank 1 and player 1 has rank 11,
            // which earns 10.
            EXPECT_EQ(infinity.tempValue, 12 - n);
            EXPECT_EQ(infinity.value, RankingRewardJob::rewardFor(12 - n));
        }
    }

    EXPECT_TRUE(RankingRewardJob::run(*storage, kOffset, after(kDay, 3600)).empty());
    EXPECT_EQ(mailsOf(players[0]).size(), 2u);
}

TEST_F(RankingRewards, ADayIsPaidOnlyOnceItIsOverAndSettled) {
    int64_t player = addPlayer(1);
    score(RankingBoard::Infinity, kDay, player, 500, after(kDay - 1, 10));
    // A hundred seconds into the day, its last second, the exact end, and half a second before the
    // one-minute wait is over. The run below at exactly 60 seconds pays, so that bound is
    // inclusive.
    const double times[] = {after(kDay - 1, 100), after(kDay, -1), after(kDay, 0), after(kDay, 59.5)};
    for (double now : times) {
        EXPECT_TRUE(RankingRewardJob::run(*storage, kOffset, now).empty()) << now;
    }
    EXPECT_TRUE(mailsOf(player).empty());
    EXPECT_EQ(RankingRewardJob::run(*storage, kOffset, after(kDay, 60)).size(), 1u);
    EXPECT_EQ(mailsOf(player).size(), 1u);
}

TEST_F(RankingRewards, SeveralPendingDaysArePaidOldestFirstAndALateEntryStillGetsItsMail) {
    int64_t early = addPlayer(1), late = addPlayer(2);
    score(RankingBoard::TimeAttack, kDay - 2, early, 30000, after(kDay - 3, 5));
    score(RankingBoard::TimeAttack, kDay - 1, early, 31000, after(kDay - 2, 5));
    std::vector<RankingRewardDay> done = RankingRewardJob::run(*storage, kOffset, after(kDay, 100));
    ASSERT_EQ(done.size(), 2u);
    EXPECT_EQ(done[0].day, kDay - 2);
    EXPECT_EQ(done[1].day, kDay - 1);
    // An entry stored on a day already paid (a report that crossed midnight) is paid by the next run,
    // without a second mail to anyone else.
    score(RankingBoard::TimeAttack, kDay - 1, late, 20000, after(kDay - 1, 1));
    done = RankingRewardJob::run(*storage, kOffset, after(kDay, 160));
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0].mailed, 1);
    ASSERT_EQ(mailsOf(late).size(), 1u);
    // 20000 beats the 31000 already paid, so the late entry is mailed as rank 1. The mail sent
    // earlier for that day stays as it was, and the other player still has just one mail for each
    // of the two days.
    EXPECT_EQ(mailsOf(late)[0].tempValue, 1);
    EXPECT_EQ(mailsOf(early).size(), 2u);
}

TEST_F(RankingRewards, TwoThreadsRunningTheJobAtOnceMailEachPlayerOnce) {
    const double dayStart = static_cast<double>(RankingDay::startOf(kDay, kOffset));
    constexpr int kPlayers = 250;  // more than one transaction's batch
    std::vector<int64_t> players;
    for (int n = 1; n <= kPlayers; ++n) {
        players.push_back(addPlayer(n));
        score(RankingBoard::Infinity, kDay, players.back(), n, dayStart + n);
    }
    const double now = after(kDay, 120);
    // Each thread adds to its own slot, and the slots are read only after both joins, so no lock
    // is needed.
    int mailed[2] = {0, 0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 2; ++t) {
        // t is copied because the loop changes it; what is captured by reference outlives the
        // joins.
        threads.emplace_back([&, t] {
            for (const RankingRewardDay& day : RankingRewardJob::run(*storage, kOffset, now))
                mailed[t] += day.mailed;
        });
    }
    for (std::thread& thread : threads) thread.join();
    // How the two runs share the work is left open, but the sum shows a player paid twice or
    // missed.
    EXPECT_EQ(mailed[0] + mailed[1], kPlayers);
    for (int n = 1; n <= kPlayers; ++n) {
        std::vector<Mail> mails = mailsOf(players[n - 1]);
        ASSERT_EQ(mails.size(), 1u) << n;
        EXPECT_EQ(mails[0].tempValue, kPlayers + 1 - n);
    }
}

TEST_F(RankingRewards, TheWorkerRunsTheJobAtStartAndStopsPromptly) {
    int64_t player = addPlayer(1);
    score(RankingBoard::TimeAttack, kDay, player, 45000, after(kDay - 1, 1));
    // The clock stands still at 300 seconds past the day's end and the interval is an hour, so a
    // mail seen within this test must come from the run at start.
    RankingRewardWorker worker(*storage, kOffset, 3600, [] { return after(kDay, 300); });
    worker.start();
    // The job runs on the worker's thread, so the test polls, sleeping 10 ms up to 500 times
    // (about five seconds). Running out of tries shows up in the mail count below.
    for (int i = 0; i < 500 && mailsOf(player).empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    worker.stop();  // returns without waiting out the hour
    EXPECT_EQ(mailsOf(player).size(), 1u);
}

}  // namespace
