// Which monster comes next and at which level, kills counted into sub-stages, the next stage after a
// boss and the ranking boss 2 chain.
#include "game/battle/StageWindow.h"
#include "tests/game_battle/StageTestFixture.h"

namespace stagetest {
namespace {

// Checks the arithmetic of progress by calling the stage's counting and look-up methods directly,
// without running a fight. The counting methods write the stage, sub-stage, kill count and ranking
// boss position into the profile, and the monster look-up reads its position from there together
// with the stage row. The tests can therefore place the player anywhere by writing the profile's
// fields, or replace row 0 to try other level ranges.
TEST_F(StageTest, SubStagesOfTenKillsShowTheBossButtonFromTheFortiethKillOnAndStayOnTheLastSubStage) {
    auto& window = eng.scene().root().createChild("StageWindow").addComponent<StageWindow>();
    window.m_NormalBossBtnObj = &eng.scene().root().createChild("BossButton");
    Main::m_StageWindow = &window;
    for (int kill = 1; kill <= 55; ++kill) {
        stage->AddIndexNormalMonster();
        // Kill 39 gives sub-stage 3 with 9 counted, and kill 40 gives sub-stage 4 with 0 and shows
        // the button. At kill 50 the count wraps to 0 again, but the sub-stage stays at 4.
        int expectedSubStage = std::min(kill / 10, 4);
        ASSERT_EQ(user->m_CurSubStageIndex, expectedSubStage) << "after kill " << kill;
        ASSERT_EQ(user->m_CurMonsterSpawnCnt, kill % 10) << "after kill " << kill;
        ASSERT_EQ(window.m_NormalBossBtnObj->activeSelf(), kill >= 40) << "after kill " << kill;
    }
}

TEST_F(StageTest, MonstersRepeatTheFiveListedCreaturesWithinASubStage) {
    std::vector<int> creatures;
    for (int count = 0; count < 7; ++count) {
        // The count picks the creature modulo the list's length of 5, so count 5 returns to
        // creature 10 and count 6 to creature 11.
        user->m_CurMonsterSpawnCnt = count;
        int index = -1, level = -1;
        ASSERT_TRUE(stage->GetNextNormalMonsterIndex(index, level));
        creatures.push_back(index);
    }
    EXPECT_EQ(creatures, (std::vector<int>{10, 11, 12, 13, 14, 10, 11}));
}

struct LevelCase {
    // A case needs subStages + 1 levels, because the last sub-stage, whose number equals
    // subStages, is checked too.
    int minLevel, maxLevel, subStages;
    std::vector<int> levels;  // by sub-stage 0 .. subStages
};

class SubStageLevels : public StageTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(SubStageLevels, LevelRisesInSinglePrecisionTruncatedTowardZero) {
    const LevelCase& c = GetParam();
    tables->m_SST[0] = MakeStage(0, c.minLevel, c.maxLevel, c.subStages, 10);
    for (int sub = 0; sub <= c.subStages; ++sub) {
        user->m_CurSubStageIndex = sub;
        int index = -1, level = -1;
        ASSERT_TRUE(stage->GetNextNormalMonsterIndex(index, level));
        EXPECT_EQ(level, c.levels[static_cast<size_t>(sub)]) << "sub-stage " << sub;
    }
}

// In the first case the step is 9 / 4 = 2.25, which gives 1, 3.25, 5.5, 7.75 and 10 before
// truncation. In the last case the step is 1/3, so the level stays 1 until sub-stage 3 completes
// the whole step to 2.
INSTANTIATE_TEST_SUITE_P(Examples, SubStageLevels,
                         ::testing::Values(LevelCase{1, 10, 4, {1, 3, 5, 7, 10}},
                                           LevelCase{10, 10, 2, {10, 10, 10}},
                                           LevelCase{1, 2, 3, {1, 1, 1, 2}}));

TEST_F(StageTest, TheSpanOfThreeOverThirtySevenEndsOneLevelBelowTheBoss) {
    tables->m_SST[0] = MakeStage(0, 5, 8, 37, 10);
    user->m_CurSubStageIndex = 37;
    int index = -1, level = -1;
    ASSERT_TRUE(stage->GetNextNormalMonsterIndex(index, level));
    // In single precision 3 / 37 is rounded down, and 37 times that is about 2.9999998. Truncation
    // leaves 2 levels above the minimum of 5, so the result is 7 and not 8. Doing the sum in
    // double or rounding it would change this level.
    EXPECT_EQ(level, 7);
}

TEST_F(StageTest, BossKillsAdvanceTheStageAndTheLastStageRepeats) {
    // Starting from the last sub-stage makes the reset to 0 visible.
    user->m_CurSubStageIndex = 4;
    stage->AddIndexNormalBoss();
    EXPECT_EQ(user->m_CurStageIndex, 1);
    EXPECT_EQ(user->m_CurSubStageIndex, 0);
    EXPECT_EQ(user->m_MaxClearStageIndex, 1);

    user->m_CurSubStageIndex = 4;
    stage->AddIndexNormalBoss();
    EXPECT_EQ(user->m_CurStageIndex, 1) << "the last of the two stages repeats";
    EXPECT_EQ(user->m_CurSubStageIndex, 0);
    EXPECT_EQ(user->m_MaxClearStageIndex, 1);

    // Replaying an older stage leaves the highest cleared stage alone.
    user->m_MaxClearStageIndex = 5;
    user->m_CurStageIndex = 0;
    // This kill moves from stage 0 to stage 1, which is below the recorded 5, so the record must
    // not be overwritten.
    stage->AddIndexNormalBoss();
    EXPECT_EQ(user->m_MaxClearStageIndex, 5);
}

TEST_F(StageTest, RankingBoss2ChainWrapsFrom48To31AtLevel190) {
    StageManager::ResetRankingBoss2();
    EXPECT_EQ(user->m_SpawnRankingBoss2Index, 31);
    EXPECT_EQ(user->m_SpawnRankingBoss2Level, 10);
    // Seventeen kills lead from 31 to 48 and from level 10 to 10 + 17 * 10 = 180.
    for (int kill = 1; kill < 18; ++kill) stage->AddIndexRankingBoss2();
    EXPECT_EQ(user->m_SpawnRankingBoss2Index, 48);
    EXPECT_EQ(user->m_SpawnRankingBoss2Level, 180);
    stage->AddIndexRankingBoss2();  // the 18th kill, of creature 48 at level 180
    // The creature wraps to the start of the chain while the level keeps rising by 10.
    EXPECT_EQ(user->m_SpawnRankingBoss2Index, 31);
    EXPECT_EQ(user->m_SpawnRankingBoss2Level, 190);
}

TEST_F(StageTest, AStageRowWithoutSubStagesSpawnsNothingAndSaysWhy) {
    tables->m_SST[0] = MakeStage(0, 1, 10, 0, 10);
    int index = -1, level = -1;
    EXPECT_FALSE(stage->GetNextNormalMonsterIndex(index, level));
    // With no sub-stages there is nothing to divide the level range by. The look-up reports
    // failure and leaves the caller's index as it was.
    EXPECT_EQ(index, -1);
    user->m_CurStageIndex = 7;  // no such row
    EXPECT_FALSE(stage->GetNextNormalMonsterIndex(index, level));
}

}  // namespace
}  // namespace stagetest
