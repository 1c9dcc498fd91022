/*
 * Checks the player's numbers: level from experience, attack and maximum HP with passives, the
 * limits of HP and MP, damage cut by runes, MP regeneration and the critical rate. Many tests run
 * a list of cases through the same myStat, so each case first sets its own inputs, since the state
 * of the case before is still there. Where experience or passives change the maxima, the test
 * calls ResetStat before reading them.
 */
#include <cstdint>
#include <limits>

#include "StatsTestFixture.h"

namespace statstest {
namespace {

// insideLevel is the experience minus the minimum of the level's row, so it is negative below the
// first row. levelSpan matches the distance to the next row's minimum: 150 - 50 = 100, 400 - 150 =
// 250. The last level has no next row, and 900 is expected there.
struct ExpCase {
    int64_t exp;
    int level;
    int64_t insideLevel;
    int64_t levelSpan;
};

TEST_F(StatsTest, LevelRuleAndExperienceInsideTheLevel) {
    // Levels start at 50, 150, 400 and 1000.
    const ExpCase cases[] = {
        {0, 1, -50, 100},  // below the first row: level 1, counted from that row's minimum
        {50, 1, 0, 100},   // exactly a row's minimum gives that row
        {149, 1, 99, 100},
        {150, 2, 0, 250},
        {399, 2, 249, 250},
        {1000, 4, 0, 900},     // the last row
        {5000, 4, 4000, 900},  // beyond the last row: the last row's level, experience keeps counting
        {int64_t{1} << 40, 4, (int64_t{1} << 40) - 1000, 900},  // far past 32 bits: no wrap
    };
    for (const ExpCase& c : cases) {
        SCOPED_TRACE(c.exp);
        // For 399 the rows at 50 and 150 are reached and the one at 400 is not: level 2, with 399
        // - 150 = 249 of 250 inside it.
        EXPECT_EQ(myStat->GetLevel(c.exp), c.level);
        EXPECT_EQ(myStat->GetCurLevelExpValue(c.exp), c.insideLevel);
        EXPECT_EQ(myStat->GetCurLevelMaxExpValue(c.exp), c.levelSpan);
    }
}

TEST_F(StatsTest, LevelRuleStopsAtTheFirstRowAboveEvenIfLaterRowsAreLower) {
    // File order decides: once row 2 (500) is above the experience, row 3 (400) is never reached.
    tables->m_LVT[1]->m_iMinExp = 500;
    // Row 1 (50) fits and row 2 (500) ends the walk. A search for the highest row that fits would
    // find row 3 and answer 3, so the walk cannot be swapped for one without changing this rule.
    EXPECT_EQ(myStat->GetLevel(450), 1);
}

TEST_F(StatsTest, WithoutALevelTableEverythingIsLevelOneAndZero) {
    tables->m_LVT.clear();
    EXPECT_EQ(myStat->GetLevel(12345), 1);
    EXPECT_EQ(myStat->GetCurLevelExpValue(12345), 0);
    EXPECT_EQ(myStat->GetCurLevelMaxExpValue(12345), 0);
    // ResetStat has to cope with a missing row: LevelRow gives null here, and the maximum HP falls
    // to 0.
    myStat->ResetStat();
    EXPECT_EQ(int{myStat->m_iLevel}, 1);
    EXPECT_EQ(float{myStat->m_MaxHP}, 0.f);
    EXPECT_EQ(MyStat::LevelRow(3), nullptr);
}

struct PassiveCase {
    int64_t exp;
    std::initializer_list<int> passives;
    float attack;
    float maxHP;
};

// Passive 7 adds 5 % to the attack and passive 6 adds 30 % to the maximum HP, and the fraction of
// each bonus is cut off. At 400 experience the bare values are 100 and 1000, so both passives
// together give 100 + 5 and 1000 + 300.
TEST_F(StatsTest, ResetStatAppliesPassivesSixAndSevenTruncated) {
    const PassiveCase cases[] = {
        {150, {}, 19.f, 101.f},       {150, {7}, 19.f, 101.f},  // 19 / 100 x 5 = 0.95 adds nothing
        {400, {7}, 105.f, 1000.f},                              // 100 -> 105
        {150, {6}, 19.f, 131.f},                                // 101 / 100 x 30 = 30.3 adds 30
        {400, {6, 7}, 105.f, 1300.f},
    };
    for (const PassiveCase& c : cases) {
        SCOPED_TRACE(c.exp);
        user->m_CurExp = c.exp;
        GivePassives(c.passives);
        myStat->ResetStat();
        EXPECT_EQ(float{myStat->m_CurAttackStr}, c.attack);
        EXPECT_EQ(float{myStat->m_MaxHP}, c.maxHP);
    }
}

TEST_F(StatsTest, ResetStatClipsCurrentHPButNeverRaisesIt) {
    user->m_CurExp = 400;
    GivePassives({6});
    myStat->ResetStat();
    myStat->ResetHP();
    ASSERT_EQ(float{myStat->m_CurHP}, 1300.f);

    // Without passive 6 the maximum falls from 1300 to 1000, and the current HP has to come down
    // with it.
    GivePassives({});
    myStat->ResetStat();
    EXPECT_EQ(float{myStat->m_MaxHP}, 1000.f);
    EXPECT_EQ(float{myStat->m_CurHP}, 1000.f);

    // The bonus returns to the maximum only. If the current HP rose too, taking a passive off and
    // on again would heal 300 HP.
    GivePassives({6});
    myStat->ResetStat();
    EXPECT_EQ(float{myStat->m_MaxHP}, 1300.f);
    EXPECT_EQ(float{myStat->m_CurHP}, 1000.f);
}

TEST_F(StatsTest, ResetHPRefillsHPAndPutsMPBackToOneHundred) {
    user->m_CurExp = 150;
    myStat->ResetStat();
    // A value other than 100, so that the checks below cannot pass on MP that was never touched.
    myStat->SetMP(40);
    myStat->ResetHP();
    EXPECT_EQ(float{myStat->m_CurHP}, 101.f);
    EXPECT_EQ(float{myStat->m_CurMP}, 100.f);
    EXPECT_EQ(float{myStat->m_MaxMP}, 100.f);
}

struct HPCase {
    float start;
    float amount;
    float expected;
};

// Negative amounts are damage. 50 - 80 stops at 0 and 50 + 500 at the maximum of 101, while 50 -
// 20.5 keeps its fraction. From 0 HP nothing changes in either direction, so AddHP cannot revive.
TEST_F(StatsTest, AddHPClampsAndLeavesTheDeadAlone) {
    user->m_CurExp = 150;  // maximum 101
    myStat->ResetStat();
    const HPCase cases[] = {
        {50.f, -20.5f, 29.5f}, {50.f, -80.f, 0.f},
        {50.f, 500.f, 101.f},  {0.f, 30.f, 0.f},  // a dead character is not healed
        {0.f, -30.f, 0.f},                        // nor damaged
    };
    for (const HPCase& c : cases) {
        SCOPED_TRACE(c.amount);
        myStat->m_CurHP = c.start;
        myStat->AddHP(c.amount);
        EXPECT_EQ(float{myStat->m_CurHP}, c.expected);
    }
}

TEST_F(StatsTest, AddMPCapsAtTheMaximumButHasNoFloor) {
    myStat->SetMP(100);
    myStat->AddMP(-30.f);
    EXPECT_EQ(float{myStat->m_CurMP}, 70.f);
    myStat->AddMP(50.f);
    EXPECT_EQ(float{myStat->m_CurMP}, 100.f);
    // 100 - 130 is kept as -30. A caller that spends MP must therefore check the balance first.
    myStat->AddMP(-130.f);
    EXPECT_EQ(float{myStat->m_CurMP}, -30.f);
}

TEST_F(StatsTest, MPPerNormalAttackIsTwoOnlyWithRuneThreeOfSkillThree) {
    // Rune -1 means none chosen. The pairs 3 with 2 and 2 with 3 show that skill and rune must
    // both match.
    const struct {
        int skill;
        int rune;
        float expected;
    } cases[] = {{3, -1, 1.f}, {3, 2, 1.f}, {2, 3, 1.f}, {3, 3, 2.f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.skill * 10 + c.rune);
        FillSkills();
        ChooseRune(c.skill, c.rune);
        EXPECT_EQ(myStat->GetAddMPValue(), c.expected);
    }
}

struct DamageCase {
    int skill3Rune;
    int skill0Rune;
    bool skillRunning;
    int runningSkill;
    float expected;
};

// Rune 2 of skill 3 takes off a fifth: 150 x 0.8 = 120. Immunity needs three things at once: a
// skill is running, it is skill 0, and rune 2 is chosen for it. When both runes apply, immunity
// wins and the result is 0.
TEST_F(StatsTest, ReduceDamageByRunes) {
    const DamageCase cases[] = {
        {-1, -1, false, 0, 150.f}, {2, -1, false, 0, 120.f},  // -20 %, not rounded
        {-1, 2, true, 0, 0.f},                                // skill 0 with rune 2 running: immune
        {2, 2, true, 0, 0.f},      {-1, 2, false, 0, 150.f},  // rune chosen but the skill is not running
        {-1, 2, true, 1, 150.f},                              // another skill is running
        {-1, 1, true, 0, 150.f},                              // skill 0 runs with another rune
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.skill3Rune << "/" << c.skill0Rune << "/" << c.skillRunning);
        FillSkills();
        ChooseRune(3, c.skill3Rune);
        ChooseRune(0, c.skill0Rune);
        // These two fields together say which skill is running; the index counts only while the
        // flag is set.
        myStat->m_isAttacking = c.skillRunning;
        myStat->m_UseSkillIndex = c.runningSkill;
        EXPECT_EQ(myStat->ReduceDamage(150.f), c.expected);
    }
    FillSkills();
    ChooseRune(3, 2);
    // 33 x 0.8 keeps its fraction. 26.4 has no exact float, hence the comparison with a tolerance.
    EXPECT_FLOAT_EQ(myStat->ReduceDamage(33.f), 26.4f);
}

TEST_F(StatsTest, MPComesBackOncePerSecondOnlyWithPassiveTwo) {
    myStat->SetMP(100);
    myStat->m_CurMP = 50.f;
    myStat->TickAutoMP(0.6f);
    myStat->TickAutoMP(0.6f);
    EXPECT_EQ(float{myStat->m_CurMP}, 50.f);  // no passive: no regeneration at all

    GivePassives({2});
    // The 1.2 s ticked without the passive do not count towards the first gain, or MP would
    // already be 51 after these two ticks.
    myStat->TickAutoMP(0.5f);
    myStat->TickAutoMP(0.5f);
    EXPECT_EQ(float{myStat->m_CurMP}, 50.f);  // exactly 1 s is not yet more than 1 s
    myStat->TickAutoMP(0.25f);
    EXPECT_EQ(float{myStat->m_CurMP}, 51.f);
    EXPECT_EQ(myStat->m_AutoAddMPTime, 0.f);  // the rest of the second is dropped, not carried
}

TEST_F(StatsTest, TheFrameTickRegeneratesMP) {
    GivePassives({2});
    myStat->m_CurMP = 10.f;
    // Runs through the engine's frame instead of calling TickAutoMP, so it also proves that the
    // component is ticked. Four frames reach 1 s and the fifth passes it; the timer then starts
    // again from 0.
    for (int frame = 0; frame < 10; ++frame) {  // 10 frames of 0.25 s: gains at the 5th and 10th
        clock->advance(0.25);
        eng.step();
    }
    EXPECT_EQ(float{myStat->m_CurMP}, 12.f);
}

TEST_F(StatsTest, CriticalHitsComeAboutSevenTimesInAHundredAndRepeatBySeed) {
    auto countCriticals = [&](uint64_t seed) {
        // Seeding restarts the sequence of random numbers, so the same seed must give the same
        // count, and the limits below cannot fail by chance from run to run.
        BattleRandom::Seed(seed);
        int hits = 0;
        for (int i = 0; i < 10000; ++i) hits += myStat->isCritical() ? 1 : 0;
        return hits;
    };
    const int hits = countCriticals(5);
    // At 7 in 100 the mean is 700 and the standard deviation about 26 (the root of 10000 x 0.07 x
    // 0.93), so both limits lie almost four deviations away.
    EXPECT_GT(hits, 600);
    EXPECT_LT(hits, 800);
    EXPECT_EQ(countCriticals(5), hits);
}

}  // namespace
}  // namespace statstest
