// The daily ranking boards: the best score of the day per account, rank order with ties, one
// account's rank, the days still owed a reward, and reward marks made once.
#include <atomic>
#include <vector>

#include "tests/storage/StorageFixture.h"

namespace storagetest {
namespace {

constexpr int32_t kDay = 20445;

class StorageRanking : public StorageCase {
  protected:
    int64_t submit(RankingBoard board, int64_t row, int64_t score, double at, int32_t day = kDay) {
        return inTransaction(
            [&](StorageTransaction& tx) { return tx.submitRankingScore(board, day, row, score, at); });
    }
    std::vector<RankingEntry> top(RankingBoard board, int limit, int32_t day = kDay) {
        return inTransaction([&](StorageTransaction& tx) { return tx.rankingTop(board, day, limit); });
    }
    std::optional<RankingEntry> rankOf(RankingBoard board, int64_t row, int32_t day = kDay) {
        return inTransaction([&](StorageTransaction& tx) { return tx.rankingOf(board, day, row); });
    }
};
PB_ON_BOTH_STORAGES(StorageRanking);

TEST_P(StorageRanking, EachBoardKeepsTheDaysBestScoreAndWhenItWasFirstReached) {
    const int64_t row = addAccount("1");
    const int64_t rival = addAccount("2");
    struct Case {
        RankingBoard board;
        int64_t first, worse, equal, better;
    } cases[] = {
        {RankingBoard::TimeAttack, 90000, 95000, 90000, 80000},  // a lower clear time is better
        {RankingBoard::Infinity, 500, 400, 500, 700},            // more points are better
    };
    for (const Case& c : cases) {
        EXPECT_EQ(submit(c.board, row, c.first, 10.0), c.first);
        EXPECT_EQ(submit(c.board, row, c.worse, 11.0), c.first);
        // The rival reaches the same score between our equal submissions: we reached it first.
        submit(c.board, rival, c.first, 11.5);
        EXPECT_EQ(submit(c.board, row, c.equal, 12.0), c.first);
        EXPECT_EQ(rankOf(c.board, row)->rank, 1);
        EXPECT_EQ(rankOf(c.board, rival)->rank, 2);
        EXPECT_EQ(submit(c.board, row, c.better, 13.0), c.better);
        EXPECT_EQ(rankOf(c.board, row)->score, c.better);
        // Another day and the other board are separate.
        EXPECT_EQ(submit(c.board, row, c.worse, 14.0, kDay + 1), c.worse);
    }
    EXPECT_EQ(top(RankingBoard::TimeAttack, 10).size(), 2u);
}

TEST_P(StorageRanking, TopListsInRankOrderWithTiesToTheEarlierScoreThenTheOlderAccount) {
    std::vector<int64_t> rows;
    for (int i = 0; i < 5; ++i) rows.push_back(addAccount(std::to_string(i)));
    // Infinity points: rows[3] 900; rows[1] and rows[4] 700 at 5.0 (a full tie: lower account first);
    // rows[0] 700 at 4.0 (earlier, so ahead of them); rows[2] 100.
    submit(RankingBoard::Infinity, rows[1], 700, 5.0);
    submit(RankingBoard::Infinity, rows[4], 700, 5.0);
    submit(RankingBoard::Infinity, rows[0], 700, 4.0);
    submit(RankingBoard::Infinity, rows[2], 100, 1.0);
    submit(RankingBoard::Infinity, rows[3], 900, 9.0);
    const std::vector<int64_t> order = {rows[3], rows[0], rows[1], rows[4], rows[2]};
    std::vector<RankingEntry> entries = top(RankingBoard::Infinity, 10);
    ASSERT_EQ(entries.size(), order.size());
    for (size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(entries[i].rowId, order[i]) << i;
        EXPECT_EQ(entries[i].rank, static_cast<int32_t>(i + 1));
        std::optional<RankingEntry> own = rankOf(RankingBoard::Infinity, order[i]);
        ASSERT_TRUE(own.has_value());
        EXPECT_EQ(own->rank, entries[i].rank) << i;
        EXPECT_EQ(own->userId, entries[i].userId);
        EXPECT_EQ(own->nickname, entries[i].nickname);
        EXPECT_EQ(own->score, entries[i].score);
    }
    EXPECT_EQ(entries[0].userId, "u3");
    EXPECT_EQ(entries[0].nickname, "nick3");
    EXPECT_EQ(entries[0].score, 900);
    EXPECT_EQ(top(RankingBoard::Infinity, 2).size(), 2u);
    EXPECT_TRUE(top(RankingBoard::TimeAttack, 10).empty());
    EXPECT_TRUE(top(RankingBoard::Infinity, 10, kDay - 1).empty());
}

TEST_P(StorageRanking, ALoneEntryIsFirstAndAnAccountWithoutOneHasNoRank) {
    const int64_t row = addAccount("1");
    const int64_t absent = addAccount("2");
    submit(RankingBoard::TimeAttack, row, 61000, 3.0);
    std::optional<RankingEntry> own = rankOf(RankingBoard::TimeAttack, row);
    ASSERT_TRUE(own.has_value());
    EXPECT_EQ(own->rank, 1);
    EXPECT_EQ(own->rowId, row);
    EXPECT_FALSE(rankOf(RankingBoard::TimeAttack, absent));
    EXPECT_FALSE(rankOf(RankingBoard::Infinity, row));
    EXPECT_FALSE(rankOf(RankingBoard::TimeAttack, row, kDay + 1));
}

TEST_P(StorageRanking, PendingDaysAreThoseBeforeTheGivenDayWithAnUnmarkedEntry) {
    const int64_t a = addAccount("1");
    const int64_t b = addAccount("2");
    for (int32_t day : {kDay - 3, kDay - 1, kDay}) submit(RankingBoard::Infinity, a, 10, 1.0, day);
    submit(RankingBoard::Infinity, b, 10, 1.0, kDay - 1);
    submit(RankingBoard::TimeAttack, a, 10, 1.0, kDay - 2);
    auto pending = [&](RankingBoard board) {
        return inTransaction([&](StorageTransaction& tx) { return tx.rankingDaysPending(board, kDay); });
    };
    EXPECT_EQ(pending(RankingBoard::Infinity), (std::vector<int32_t>{kDay - 3, kDay - 1}));
    EXPECT_EQ(pending(RankingBoard::TimeAttack), (std::vector<int32_t>{kDay - 2}));
    auto mark = [&](int32_t day, int64_t row) {
        return inTransaction([&](StorageTransaction& tx) {
            return tx.markRankingRewarded(RankingBoard::Infinity, day, row, 5.0);
        });
    };
    EXPECT_TRUE(mark(kDay - 3, a));
    EXPECT_FALSE(mark(kDay - 3, a));
    EXPECT_TRUE(mark(kDay - 1, a));
    EXPECT_EQ(pending(RankingBoard::Infinity), (std::vector<int32_t>{kDay - 1}));  // b is still owed
    EXPECT_TRUE(mark(kDay - 1, b));
    EXPECT_TRUE(pending(RankingBoard::Infinity).empty());
    EXPECT_EQ(pending(RankingBoard::TimeAttack), (std::vector<int32_t>{kDay - 2}));
}

TEST_P(StorageRanking, ConcurrentRewardMarksAndScoresFromTwoProcessesAgree) {
    const int64_t row = addAccount("1");
    std::unique_ptr<Storage> second = database->open();
    std::atomic<int> marked{0};
    constexpr int kThreads = 8;
    runConcurrently(kThreads, [&](int i) {
        Storage& on = i % 2 ? *second : *storage;
        const bool won = on.transact([&](StorageTransaction& tx) {
            tx.submitRankingScore(RankingBoard::Infinity, kDay, row, 100 + i, 1.0 + i);
            return tx.markRankingRewarded(RankingBoard::Infinity, kDay - 1, row, 2.0);
        });
        if (won) ++marked;
    });
    EXPECT_EQ(marked.load(), 1);
    EXPECT_EQ(rankOf(RankingBoard::Infinity, row)->score, 100 + kThreads - 1);
}

}  // namespace
}  // namespace storagetest
