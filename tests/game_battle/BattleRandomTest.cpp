/*
 * Checks the rules callers of the battle's random source rely on: a seed fixes the sequence, the
 * int range is half-open and the float range is bounded on both sides. The generator is shared
 * static state, so each test seeds it before drawing.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/battle/BattleRandom.h"

namespace {

std::vector<int> drawInts(uint64_t seed, int count) {
    BattleRandom::Seed(seed);
    std::vector<int> out;
    for (int i = 0; i < count; ++i) out.push_back(BattleRandom::Range(0, 1000));
    return out;
}

}  // namespace

TEST(BattleRandom, SameSeedRepeatsTheSequence) {
    EXPECT_EQ(drawInts(42, 20), drawInts(42, 20));
    EXPECT_NE(drawInts(42, 20), drawInts(43, 20));
}

TEST(BattleRandom, IntRangeExcludesTheUpperBound) {
    BattleRandom::Seed(7);
    bool sawMin = false;
    for (int i = 0; i < 500; ++i) {
        const int v = BattleRandom::Range(3, 6);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 6);
        sawMin = sawMin || v == 3;
    }
    // With three possible values, 500 draws that never give 3 are practically impossible.
    EXPECT_TRUE(sawMin);
    // An empty or reversed range returns its first argument, so Range(5, 2) gives 5.
    EXPECT_EQ(BattleRandom::Range(5, 5), 5);
    EXPECT_EQ(BattleRandom::Range(5, 2), 5);
}

TEST(BattleRandom, FloatRangeStaysInsideBothBounds) {
    BattleRandom::Seed(9);
    for (int i = 0; i < 500; ++i) {
        const float v = BattleRandom::Range(-1.5f, 2.5f);
        ASSERT_GE(v, -1.5f);
        ASSERT_LE(v, 2.5f);
    }
    EXPECT_EQ(BattleRandom::Range(2.0f, 2.0f), 2.0f);
}
