/*
 * Checks how the enemy's stat holder is filled from a level and a stage kind, and how its HP moves
 * afterwards. Init picks the level row from the tables and derives HP, attack and interval from
 * it, and the tests then read those fields back. The enemy, tables, clock and engine come from the
 * fixture, so a test that needs a later game time advances the clock and steps the engine before
 * it calls Init.
 */
#include "StatsTestFixture.h"
#include "game/battle/StageState.h"

namespace statstest {
namespace {

struct KindCase {
    StageType kind;
    float hp;
    float attack;
    float interval;
};

// Level 3 of the fixture: normal HP 90, boss HP 3000, boss attack 21.
TEST_F(StatsTest, EnemyNumbersFollowTheStageKind) {
    const KindCase cases[] = {
        {StageType::Normal, 90.f, 0.f, 0.f},           {StageType::Normal_Boss, 3000.f, 21.f, 3.5f},
        {StageType::SpecialBoss, 3000.f, 21.f, 3.5f},  {StageType::RankingBoss, 3000.f, 0.f, 0.f},
        {StageType::RankingBoss2, 3000.f, 21.f, 3.5f},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        // The leftover 1 HP shows that Init refills the current HP; without it a value kept from
        // the previous case could pass.
        enemyStat->m_CurHP = 1.f;
        enemyStat->Init(3, c.kind);
        EXPECT_EQ(int{enemyStat->m_iLevel}, 3);
        // Levels count from 1 and rows from 0, so level 3 reads row 2.
        EXPECT_EQ(enemyStat->m_pLVT, tables->m_LVT[2].get());
        EXPECT_EQ(float{enemyStat->m_MaxHP}, c.hp);
        EXPECT_EQ(float{enemyStat->m_CurHP}, c.hp);
        EXPECT_EQ(float{enemyStat->m_CurAttackStr}, c.attack);
        EXPECT_EQ(float{enemyStat->m_CurAttackInterval}, c.interval);
    }
}

TEST_F(StatsTest, WithoutAStageManagerTheEnemyIsANormalOne) {
    enemyStat->Init(2);
    EXPECT_EQ(float{enemyStat->m_MaxHP}, 60.f);
    EXPECT_EQ(float{enemyStat->m_CurAttackInterval}, 0.f);
}

TEST_F(StatsTest, TheFirstEnemyAttackIsOneIntervalAfterTheSpawn) {
    // The time must be above zero before the spawn, or an attack time left at 0 would look right.
    clock->advance(2.5);
    eng.step();
    enemyStat->Init(1, StageType::Normal_Boss);
    EXPECT_FLOAT_EQ(float{enemyStat->m_LastAttackTime}, static_cast<float>(eng.time().time));
    EXPECT_GT(float{enemyStat->m_LastAttackTime}, 0.f);
}

TEST_F(StatsTest, EnemyLevelsPastTheTableFightWithTheLastRow) {
    enemyStat->Init(1000, StageType::RankingBoss2);
    EXPECT_EQ(int{enemyStat->m_iLevel}, 1000);  // the true level stays for the bar
    EXPECT_EQ(enemyStat->m_pLVT, tables->m_LVT.back().get());
    EXPECT_EQ(float{enemyStat->m_MaxHP}, 4000.f);
    EXPECT_EQ(float{enemyStat->m_CurAttackStr}, 28.f);

    enemyStat->Init(0, StageType::Normal);  // below the table: the first row, logged
    EXPECT_EQ(enemyStat->m_pLVT, tables->m_LVT.front().get());

    tables->m_LVT.clear();
    // The previous Init left a row pointer behind, so the null below shows that an empty table
    // clears it.
    enemyStat->Init(5, StageType::Normal_Boss);
    EXPECT_EQ(enemyStat->m_pLVT, nullptr);
    EXPECT_FALSE(enemyStat->isAlive());
}

TEST_F(StatsTest, EnemyHPFloorsAtZeroAndHasNoCap) {
    enemyStat->Init(1, StageType::Normal);  // 30 HP
    enemyStat->AddHP(-12.5f);
    EXPECT_EQ(float{enemyStat->m_CurHP}, 17.5f);
    EXPECT_TRUE(enemyStat->isAlive());
    enemyStat->AddHP(-1000.f);
    EXPECT_EQ(float{enemyStat->m_CurHP}, 0.f);
    EXPECT_FALSE(enemyStat->isAlive());
    enemyStat->AddHP(50.f);  // no check for a dead enemy and no upper cap
    EXPECT_EQ(float{enemyStat->m_CurHP}, 50.f);
    // Setting the maximum also refills the current HP, here from 50 to 77.
    enemyStat->SetMaxHP(77);
    EXPECT_EQ(float{enemyStat->m_MaxHP}, 77.f);
    EXPECT_EQ(float{enemyStat->m_CurHP}, 77.f);
}

TEST_F(StatsTest, EnemyFlagsStartOffAndReadAsFlags) {
    EXPECT_FALSE(enemyStat->m_GodMode);
    EXPECT_FALSE(enemyStat->m_Stun);
    enemyStat->m_GodMode = true;
    EXPECT_TRUE(enemyStat->m_GodMode);
    enemyStat->Init(1, StageType::Normal);  // the spawn switches the flags, not Init
    EXPECT_TRUE(enemyStat->m_GodMode);
}

}  // namespace
}  // namespace statstest
