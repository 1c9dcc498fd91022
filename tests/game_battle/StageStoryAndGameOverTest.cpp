// The story talk before the first monster of a stage not yet cleared, and the failure windows.
#include "game/battle/GameOverWindow.h"
#include "game/battle/SpecialBossGameOverWindow.h"
#include "game/story/TalkWindowManager.h"
#include "tests/game_battle/StageTestFixture.h"

namespace stagetest {
namespace {

// Checks what holds back the first monster, which window a defeat opens, and what loading resets.
// The talk and the stage meet in the stage's m_isTalking flag: it is raised when the dialogue
// opens, and the spawn state cannot end while it is set. The window tests build real windows and
// put them in their Main slots before the state that opens them is entered. The profile's position
// decides whether there is a talk, and the stage type decides the failure window.
struct TalkCase {
    const char* name;
    int subStage, stageIndex, maxCleared;
    bool hasLines;
    bool opens;
};

class StoryTalk : public StageTest, public ::testing::WithParamInterface<TalkCase> {};

TEST_P(StoryTalk, OpensOnlyOnTheFirstSubStageOfAStageNotYetCleared) {
    const TalkCase& c = GetParam();
    auto& talk = eng.scene().root().createChild("Talk").addComponent<TalkWindowManager>();
    Main::m_TalkWindowManager = &talk;
    // The lines belong to stage row 1 and language 1, so the profile below must select that
    // language, and each case uses stage index 1.
    tables->m_SST[1]->Talk[1] =
        c.hasLines ? std::vector<std::string>{"speech=Onward!", "speech=Go"} : std::vector<std::string>{};
    user->m_SelectedLanguageIndex = 1;
    user->m_CurStageIndex = c.stageIndex;
    user->m_MaxClearStageIndex = c.maxCleared;
    user->m_CurSubStageIndex = c.subStage;
    stage->SetStageType(StageType::Normal);
    // The spawn state is set directly, without LOADING before it, and its first frame decides
    // about the talk.
    stage->SetState(STAGESTATE::SPAWN_SUB1_NMONSTER);
    step();
    EXPECT_EQ(talk.m_isVisible, c.opens);
    EXPECT_EQ(stage->m_isTalking, c.opens);
    if (c.opens) {
        // The formula keeps the background within 1 to 15. Here it gives 2.
        EXPECT_EQ(talk.m_BgIndex, 1 % 15 + 1);
    }
}

// The record holds the index after the highest stage beaten, as killing the boss of stage 0 sets
// it to 1. Stage 1 with a record of 1 is therefore still new and opens the talk, while a record of
// 2 makes it a replay.
INSTANTIATE_TEST_SUITE_P(Cases, StoryTalk,
                         ::testing::Values(TalkCase{"NewStage", 0, 1, 1, true, true},
                                           TalkCase{"BeyondTheHighestCleared", 0, 1, 0, true, true},
                                           TalkCase{"ReplayedStage", 0, 1, 2, true, false},
                                           TalkCase{"LaterSubStage", 2, 1, 1, true, false},
                                           TalkCase{"NoLines", 0, 1, 1, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StageTest, TheFirstMonsterWaitsUntilTheDialogueHasEnded) {
    stage->SetStageType(StageType::Normal);
    stage->SetState(STAGESTATE::SPAWN_SUB1_NMONSTER);
    // Raised by hand, since no talk window exists in this test.
    stage->m_isTalking = true;
    // The state's own wait of 1 s is long over after this, so the flag alone is holding the
    // monster back. That is also why a single frame is enough once the flag is cleared.
    run(5.0);
    EXPECT_EQ(stage->m_StageState, STAGESTATE::SPAWN_SUB1_NMONSTER);
    stage->m_isTalking = false;
    step();
    EXPECT_EQ(stage->m_StageState, STAGESTATE::PLAYING);
    EXPECT_TRUE(enemyStat->isAlive());
}

struct GameOverCase {
    StageType type;
    bool normalWindow;
};

class GameOverWindows : public StageTest, public ::testing::WithParamInterface<GameOverCase> {};

TEST_P(GameOverWindows, TheFailureWindowFollowsTheStageType) {
    // Both windows are built for each type, so the test can also see that the wrong one stays
    // closed.
    auto& normal = eng.scene().root().createChild("GameOver").addComponent<GameOverWindow>();
    auto& special =
        eng.scene().root().createChild("SpecialGameOver").addComponent<SpecialBossGameOverWindow>();
    Main::m_GameOverWindow = &normal;
    Main::m_SpecialBossGameOverWindow = &special;
    startFight(GetParam().type);
    myStat->m_CurHP = 1.f;
    // The damage is far above the 1 HP left, so this one hit ends the fight.
    hero->AddDamage(1e6f);
    step();
    EXPECT_EQ(stage->m_StageState, STAGESTATE::GAMEOVER);
    EXPECT_EQ(normal.m_isVisible, GetParam().normalWindow);
    EXPECT_EQ(special.m_isVisible, !GetParam().normalWindow);
}

// The two ranking bosses share the special boss's window. A normal boss has the other one.
INSTANTIATE_TEST_SUITE_P(Types, GameOverWindows,
                         ::testing::Values(GameOverCase{StageType::Normal_Boss, true},
                                           GameOverCase{StageType::SpecialBoss, false},
                                           GameOverCase{StageType::RankingBoss, false},
                                           GameOverCase{StageType::RankingBoss2, false}));

TEST_F(StageTest, LoadingStartsTheRunAfresh) {
    // Each value is set away from its starting value, so that a reset which does not happen is
    // noticed.
    stage->m_TotalAttackPoint = 999;
    user->m_SpawnRankingBoss2Index = 40;
    user->m_SpawnRankingBoss2Level = 90;
    myStat->m_CurHP = 1.f;
    myStat->m_CurMP = 3.f;
    stage->SetStageType(StageType::RankingBoss2);
    stage->SetState(STAGESTATE::LOADING);
    // One frame is enough, because the resets belong to the entry into LOADING and not to its end.
    step();
    EXPECT_EQ(int64_t{stage->m_TotalAttackPoint}, 0);
    // The chain returns from creature 40 at level 90 to its start, so a new run does not continue
    // an earlier one.
    EXPECT_EQ(user->m_SpawnRankingBoss2Index, 31);
    EXPECT_EQ(user->m_SpawnRankingBoss2Level, 10);
    EXPECT_FLOAT_EQ(myStat->m_CurHP, myStat->m_MaxHP);
    EXPECT_FLOAT_EQ(myStat->m_CurMP, 100.f);
}

}  // namespace
}  // namespace stagetest
