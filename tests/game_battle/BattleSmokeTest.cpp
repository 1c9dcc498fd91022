// Whole battles on the shipped tables and art, with the battle screen and the field built as the
// game builds them: a normal stage farmed by taps, its boss, and a special boss run out of time.
// Nothing may log an error or a warning (a missing model, sprite or table row shows up here).
#include <gtest/gtest.h>

#include "game/battle/EnemyStat.h"
#include "game/battle/MyCharManager.h"
#include "tests/game_battle/ShippedBattleFixture.h"

namespace {

class BattleSmoke : public ShippedBattleFixture {
  protected:
    BattleSmoke() : ShippedBattleFixture(99) {}
    // Frames of 1/30 s for `seconds`, tapping every `tapEvery` frames while the fight runs.
    void play(double seconds, int tapEvery) {
        for (int frame = 0; frame < static_cast<int>(seconds * 30); ++frame) {
            step();
            if (tapEvery > 0 && frame % tapEvery == 0 && stage->m_StageState == STAGESTATE::PLAYING)
                Main::m_MyCharManager->NormalAttack();
        }
    }
};

TEST_F(BattleSmoke, ANormalStageIsFarmedByTapsAndItsBossBeatenWithAStrongCharacter) {
    stage->SetStageType(StageType::Normal);
    stage->SetState(STAGESTATE::LOADING);
    play(60, 4);
    EXPECT_GT(int64_t{user->m_Point}, 0) << "kills pay points";
    EXPECT_GT(user->m_CurSubStageIndex + user->m_CurMonsterSpawnCnt, 0) << "kills are counted";
    EXPECT_TRUE(Main::m_StageWindow->m_isVisible);

    Main::m_MyStat->m_CurAttackStr = 1e6f;
    Main::m_StageWindow->ClickBossSpawnBtn();
    play(6, 3);
    EXPECT_EQ(user->m_CurStageIndex, 1) << "the boss fell and the next stage opened";
    play(4, 0);
    EXPECT_EQ(stage->m_StageType, StageType::Normal);
    EXPECT_NE(stage->m_StageState, STAGESTATE::GAMEOVER);
    expectQuietLog();
}

TEST_F(BattleSmoke, ATapOnTheFieldAttacksButATapOnTheLobbyButtonDoesNot) {
    stage->SetStageType(StageType::Normal);
    stage->SetState(STAGESTATE::LOADING);
    play(5, 0);
    ASSERT_EQ(stage->m_StageState, STAGESTATE::PLAYING);
    Main::m_MyStat->m_CurMP = 0.f;
    eng->input().queueTap(eng->screen().canvasToScreen({0, -50}));
    step();
    EXPECT_FLOAT_EQ(Main::m_MyStat->m_CurMP, 1.f) << "one attack, one MP";
    play(0.5, 0);
    // The lobby button sits over the field, top right.
    Main::m_MyStat->m_CurMP = 0.f;
    eng->input().queueTap(eng->screen().canvasToScreen({284, 368}));
    step();
    EXPECT_FLOAT_EQ(Main::m_MyStat->m_CurMP, 0.f);
    EXPECT_EQ(stage->m_StageState, STAGESTATE::LOADINGLOBBY);
    expectQuietLog();
}

TEST_F(BattleSmoke, ASpecialBossLeftStandingEndsTheRunAfterTwentySeconds) {
    Main::m_MyStat->m_MaxHP = 1e9f;
    Main::m_MyStat->m_CurHP = 1e9f;
    stage->SetStageType(StageType::SpecialBoss);
    stage->SetState(STAGESTATE::LOADING);
    play(1 + 2 + 3 + 19.5, 0);
    EXPECT_EQ(stage->m_StageState, STAGESTATE::PLAYING);
    play(1.0, 0);
    EXPECT_EQ(stage->m_StageState, STAGESTATE::GAMEOVER);
    expectQuietLog();
}

}  // namespace
