/*
 * Checks the purchase of experience with points. A case sets the level table, the experience and
 * the points, buys one step, then compares the amount bought, both balances and the resulting
 * level. Points and experience must move by the same amount.
 */
#include "game/growth/CharExpPurchase.h"
#include "tests/game_battle/StatsTestFixture.h"

namespace {

using statstest::StatsTest;

struct PurchaseCase {
    const char* name;
    int64_t exp;
    int64_t points;
    int64_t firstRowNeed;  // the need of level 1 (the fixture's is 100)
    int64_t bought;
    int levelAfter;
};

class CharExpPurchaseTest : public StatsTest, public ::testing::WithParamInterface<PurchaseCase> {};

TEST_P(CharExpPurchaseTest, BuysAHundredthOfTheLevelsNeed) {
    const PurchaseCase& c = GetParam();
    // Must be written before the purchase, which derives its step from this row while the
    // character is at level 1.
    tables->m_LVT[0]->m_iNextLevelNeedExp = c.firstRowNeed;
    user->m_CurExp = c.exp;
    user->m_Point = c.points;
    EXPECT_EQ(CharExpPurchase::BuyStep(*user, *myStat), c.bought);
    EXPECT_EQ(int64_t{user->m_Point}, c.points - c.bought);
    EXPECT_EQ(int64_t{user->m_CurExp}, c.exp + c.bought);
    EXPECT_EQ(myStat->GetLevel(user->m_CurExp), c.levelAfter);
}

// A step is the need divided by 100 and rounded down, so 99 buys nothing. It is cut to the points
// at hand (a step of 2 with 1 point buys 1) but not to the end of the level: 399 + 2 = 401 passes
// 400 and gives level 3.
INSTANTIATE_TEST_SUITE_P(Steps, CharExpPurchaseTest,
                         ::testing::Values(PurchaseCase{"LevelOfAHundred", 50, 10, 100, 1, 1},
                                           PurchaseCase{"LevelOf250InStepsOfTwo", 150, 10, 100, 2, 2},
                                           PurchaseCase{"PointsShortOfAStep", 150, 1, 100, 1, 2},
                                           PurchaseCase{"NoPoints", 150, 0, 100, 0, 2},
                                           PurchaseCase{"NeedUnderAHundred", 50, 10, 99, 0, 1},
                                           PurchaseCase{"StepCarriesPastTheLevel", 399, 10, 100, 2, 3}),
                         [](const ::testing::TestParamInfo<PurchaseCase>& info) { return info.param.name; });

TEST_F(StatsTest, MissingExperienceIsTheRestOfTheLevel) {
    user->m_CurExp = 150;
    EXPECT_EQ(CharExpPurchase::MissingForNextLevel(*user, *myStat), 250);
    user->m_CurExp = 399;
    EXPECT_EQ(CharExpPurchase::MissingForNextLevel(*user, *myStat), 1);
    // Without level rows there is no next level to measure against, and the result is 0.
    tables->m_LVT.clear();
    EXPECT_EQ(CharExpPurchase::MissingForNextLevel(*user, *myStat), 0);
}

}  // namespace
