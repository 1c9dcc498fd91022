/*
 * Checks two gains that depend on elapsed time: reward points for the time away and battle points
 * that grow back. Each test sets the profile fields directly, passes in a time, then reads both
 * the amount credited and the stored base time, because the base decides what the next call
 * counts.
 */
#include <gtest/gtest.h>

#include "tests/game_profile/ProfileFixture.h"

using RewardPoints = ProfileFixture;
using BattlePointRegeneration = ProfileFixture;

TEST_F(RewardPoints, CreditsTheLevelRateForTheTimeAwayUpToTheCap) {
    struct Case {
        const char* name;
        int64_t exp;   // chooses the level: 0 -> p 25, 100 -> p 10, 200 -> p 5
        int32_t last;  // m_LastPauseTime
        int32_t now;
        int32_t accumulated;  // before
        int32_t expected;     // after
    };
    const int32_t t = 1700000000;
    // The cap depends on the level: 105000 at p 25, 102000 at p 10. In the decades case 2147483646
    // s at 2 a second come to 4294967292, beyond 32 bits, so the sum must not wrap before it is
    // capped.
    const Case cases[] = {
        {"first call after creation adds nothing", 0, 0, t, 0, 0},
        {"ten minutes at p 25 give 2 a second", 0, t, t + 600, 0, 1200},
        {"adds to what is waiting", 0, t, t + 600, 300, 1500},
        {"200000 s at p 10 stop at the cap", 100, t, t + 200000, 0, 102000},
        {"p 5 earns nothing", 200, t, t + 200000, 7, 7},
        {"a clock set backwards takes nothing away", 0, t, t - 5000, 900, 900},
        {"decades away stay at the cap", 0, 1, 2147483647, 0, 105000},
        {"more than the cap waiting is lowered to it", 100, t, t, 150000, 102000},
    };
    for (const Case& c : cases) {
        user.m_CurExp = c.exp;
        user.m_LastPauseTime = c.last;
        user.m_GetPauseTimeRewardPoint = c.accumulated;
        user.AddRewardPointAt(c.now);
        EXPECT_EQ(user.m_GetPauseTimeRewardPoint, c.expected) << c.name;
        EXPECT_EQ(user.m_LastPauseTime, c.now) << c.name;
    }
}

// The fraction of the clock is dropped: 1700000600.9 is stored as 1700000600, and 600 s at p 25
// give 1200.
TEST_F(RewardPoints, UsesTheDeviceWallClock) {
    user.m_LastPauseTime = 1700000000;
    wallClock->setUtc(1700000600.9);
    user.AddRewardPoint();
    EXPECT_EQ(user.m_GetPauseTimeRewardPoint, 1200);
    EXPECT_EQ(user.m_LastPauseTime, 1700000600);
}

// The base time must stay put along with the points, since moving it without a credit would lose
// the 600 s.
TEST_F(RewardPoints, WithoutALevelRowTheTimeAwayIsKeptForLater) {
    tables.m_LVT.clear();
    user.m_LastPauseTime = 1700000000;
    user.m_GetPauseTimeRewardPoint = 500;
    user.AddRewardPointAt(1700000600);
    EXPECT_EQ(user.m_GetPauseTimeRewardPoint, 500);
    EXPECT_EQ(user.m_LastPauseTime, 1700000000);
}

TEST_F(BattlePointRegeneration, OnePointPerFull300Seconds) {
    const double base = 1766440000;
    struct Case {
        const char* name;
        int bp;
        double serverSinceBase;
        int expectedBP;
        double expectedBaseShift;  // how far m_LastGetBPTime moved
        float gauge;
    };
    // The base moves by whole periods so that the remainder keeps counting. 100000 s hold 333
    // periods, which moves the base by 99900 and leaves 100 s on the gauge, although the count
    // stops at five.
    const Case cases[] = {
        {"half a period shows half a gauge", 2, 150.5, 2, 0, 0.5f},
        {"exactly 300 s is not yet more than 300", 2, 300, 2, 0, 0.f},
        {"650 s give two points and keep the remainder", 1, 650, 3, 600, 50.f / 300.f},
        {"a long time away is capped at five", 0, 100000, 5, 99900, 100.f / 300.f},
        {"a server clock behind the base counts nothing", 2, -40, 2, 0, 0.f},
        {"a stored count above five is lowered to five once a period has passed", 7, 301, 5, 300,
         1.f / 300.f},
        {"a count above five after a long time away is lowered too", 9, 100000, 5, 99900, 100.f / 300.f},
    };
    for (const Case& c : cases) {
        user.SetBP(c.bp);
        user.m_LastGetBPTime = base;
        auto gauge = user.RegenerateBattlePoint(base + c.serverSinceBase);
        ASSERT_TRUE(gauge.has_value()) << c.name;
        EXPECT_FLOAT_EQ(*gauge, c.gauge) << c.name;
        EXPECT_EQ(user.m_CurBP, c.expectedBP) << c.name;
        EXPECT_DOUBLE_EQ(user.m_LastGetBPTime, base + c.expectedBaseShift) << c.name;
    }
}

// The result is an empty optional, which a caller can tell apart from a gauge of 0.
TEST_F(BattlePointRegeneration, NothingBeforeTheServerTimeArrives) {
    user.SetBP(1);
    EXPECT_FALSE(user.RegenerateBattlePoint(0).has_value());
    EXPECT_EQ(user.m_CurBP, 1);
}

// At 50001 the base is still 1000, so 49001 s hold 163 periods and both missing points return in
// one call.
TEST_F(BattlePointRegeneration, FullPointsDoNotMoveTheBaseSoASpentPointReturnsAtOnce) {
    user.SetBP(5);
    user.m_LastGetBPTime = 1000;
    EXPECT_EQ(user.RegenerateBattlePoint(50000), 1.f);
    EXPECT_EQ(user.m_LastGetBPTime, 1000);
    user.SetBP(3);  // two spent on a boss stage
    user.RegenerateBattlePoint(50001);
    EXPECT_EQ(user.m_CurBP, 5);
}

TEST_F(BattlePointRegeneration, ReadsTheRegistryServerClock) {
    user.SetBP(0);
    user.m_LastGetBPTime = 1000;
    Main::m_ServerTime = 1000 + 301;
    user.RegenerateBattlePoint();
    EXPECT_EQ(user.m_CurBP, 1);
    EXPECT_DOUBLE_EQ(user.m_LastGetBPTime, 1300);
}
