// The numbers the ranking windows show: rank rewards, clear times, points and the season countdown.
#include <gtest/gtest.h>

#include "game/core/ErrorList.h"
#include "game/lobby/RankingRules.h"

namespace {

// Rank 0 has no text but gets the top count of 200, and a negative rank is treated the same. From
// rank 10 on the count stays at 10, as rank 57 shows.
TEST(RankingRules, RewardCountsByRankWithRankZeroAtTheTop) {
    struct Case {
        int rank, count;
    };
    for (const Case c : {Case{0, 200}, {1, 170}, {2, 120}, {9, 25}, {10, 10}, {57, 10}, {-3, 200}})
        EXPECT_EQ(RankingRules::RewardCount(c.rank), c.count) << "rank " << c.rank;
    EXPECT_EQ(RankingRules::RankText(0), "");
    EXPECT_EQ(RankingRules::RankText(57), "57");
}

TEST(RankingRules, ClearTimesAndPointsAndTheirEmptyZero) {
    EXPECT_EQ(RankingRules::ClearTimeText(65.5f), "1:05.500");
    EXPECT_EQ(RankingRules::ClearTimeText(0.034f), "0:00.034");
    // 3725.25 seconds are 62 * 60 + 5.25, so the minutes simply run past 59.
    EXPECT_EQ(RankingRules::ClearTimeText(3725.25f), "62:05.250") << "minutes carry the hours";
    EXPECT_EQ(RankingRules::ClearTimeText(0), "");
    EXPECT_EQ(RankingRules::PointText(1234567), "1,234,567");
    EXPECT_EQ(RankingRules::PointText(999), "999");
    // The largest int64_t value, to cover the longest text the grouping has to produce.
    EXPECT_EQ(RankingRules::PointText(9223372036854775807LL), "9,223,372,036,854,775,807");
    EXPECT_EQ(RankingRules::PointText(0), "");
}

// The end moves in steps of 604800 seconds until it is no longer behind the clock. Three weeks and
// 100 seconds late takes four steps and leaves 604800 - 100 = 604700. Exactly at the end nothing
// moves and 0 is left.
TEST(RankingRules, ThePassedSeasonEndMovesOnByWeeksUntilItLiesAhead) {
    constexpr int32_t kEnd = 1766934000;  // a Monday 00:00 (UTC+9)
    struct Case {
        const char* what;
        double now;
        int64_t left;
        int32_t endAfter;
    };
    const Case cases[] = {
        {"a day and a fraction before", kEnd - 86400.75, 86401, kEnd},  // the clock is truncated
        {"at the end", kEnd, 0, kEnd},
        {"one second past", kEnd + 1.5, 604799, kEnd + 604800},
        {"three weeks and 100 s past", kEnd + 3.0 * 604800 + 100, 604700, kEnd + 4 * 604800},
    };
    for (const Case& c : cases) {
        // The function changes its argument, so each case starts from a fresh copy.
        int32_t end = kEnd;
        EXPECT_EQ(RankingRules::SeasonSecondsLeft(end, c.now), c.left) << c.what;
        EXPECT_EQ(end, c.endAfter) << c.what;
    }
}

TEST(RankingRules, TheSeasonTextCountsHoursBeyondADay) {
    ErrorList::Clear();
    // The pattern stands in the en column and the other languages hold single letters, so a wrong
    // column would show at once.
    ErrorList::LoadFromText("n|ko|en|ja|zh|tw|es\r\n131|a|{0}h {1}m {2}s|b|c|d|e\r\n", "test");
    // 604799 is 167 * 3600 + 59 * 60 + 59, one second short of a week.
    EXPECT_EQ(RankingRules::SeasonText(604799), "167h 59m 59s");
    EXPECT_EQ(RankingRules::SeasonText(61), "0h 1m 1s");
    EXPECT_EQ(RankingRules::SeasonText(-5), "0h 0m 0s");
    // The text list is static, so it is emptied again for the tests that follow.
    ErrorList::Clear();
}

}  // namespace
