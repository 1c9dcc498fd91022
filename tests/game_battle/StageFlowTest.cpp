// The stage state machine's transitions and timings, per stage type.
#include "game/battle/NormalStageClearWindow.h"
#include "game/core/LobbyManager.h"
#include "tests/game_battle/StageTestFixture.h"

namespace stagetest {
namespace {

// Drives the stage machine through whole fights on the manual clock and checks the state each
// frame ends in. A test sets a type and a state, lets the fixture advance frames of 0.125 s, then
// reads the state, the enemy's stats and the profile's counters. Timed states end once their time
// is strictly exceeded, so a run of exactly the limit must still show the old state and one more
// step the new one. A window or room that a test needs has to be in its Main slot before the stage
// is started.
struct SpawnCase {
    StageType type;
    STAGESTATE spawnState;
    double spawnTime;  // how long the spawn state lasts (its exit test is strictly greater)
    int level;         // of the enemy that comes
    int element;       // of the creature that comes (creature index mod 5)
};

class StageSpawnFlow : public StageTest, public ::testing::WithParamInterface<SpawnCase> {};

TEST_P(StageSpawnFlow, LoadingThenEntranceThenTheTypesSpawnStateThenTheFight) {
    const SpawnCase& c = GetParam();
    user->m_iWeek = 3;
    stage->SetStageType(c.type);
    stage->SetState(STAGESTATE::LOADING);
    // One second is 8 frames of 0.125 s, which add up without rounding, so the timer stands
    // exactly on the limit here. The ninth frame passes it. The same pattern repeats below with 16
    // frames for the entrance and with each type's own spawn time.
    run(1.0);
    EXPECT_EQ(stage->m_StageState, STAGESTATE::LOADING) << "exactly 1 s is not yet past the loading";
    step();
    EXPECT_EQ(stage->m_StageState, STAGESTATE::SPAWN_MYCHAR);
    run(2.0);
    EXPECT_EQ(stage->m_StageState, STAGESTATE::SPAWN_MYCHAR);
    step();
    EXPECT_EQ(stage->m_StageState, c.spawnState);
    EXPECT_EQ(user->m_CurMonsterSpawnCnt, 0);
    run(c.spawnTime);
    EXPECT_EQ(stage->m_StageState, c.spawnState);
    EXPECT_EQ(monsters->m_Animator, nullptr) << "no enemy before the spawn state ends";
    step();
    ASSERT_EQ(stage->m_StageState, STAGESTATE::PLAYING);
    // Both checks are ASSERTs because the level and element below describe the new enemy just when
    // one has really been spawned.
    ASSERT_NE(monsters->m_Animator, nullptr);
    EXPECT_EQ(enemyStat->m_iLevel, c.level);
    EXPECT_EQ(enemyStat->m_CurElement, c.element);
    EXPECT_EQ(hero->m_Animator->currentState(), "idle");
}

// The expected numbers come from the fixture's tables: stage 0 lists creature 10 first at level 1
// and has boss 20 at its top level 10, the special boss row names creature 24 at level 20, and the
// ranking boss 2 chain starts with creature 31 at level 10. Creature 24, for example, gives
// element 24 % 5 = 4.
INSTANTIATE_TEST_SUITE_P(
    Types, StageSpawnFlow,
    ::testing::Values(SpawnCase{StageType::Normal, STAGESTATE::SPAWN_SUB1_NMONSTER, 1.0, 1, 10 % 5},
                      SpawnCase{StageType::Normal_Boss, STAGESTATE::SPAWN_NBOSS, 3.0, 10, 20 % 5},
                      SpawnCase{StageType::SpecialBoss, STAGESTATE::SPWAN_SBOSS, 3.0, 20, 24 % 5},
                      // week 3: creature 45, always level 100
                      SpawnCase{StageType::RankingBoss, STAGESTATE::SPWAN_RANKINGBOSS, 3.0, 100, 45 % 5},
                      SpawnCase{StageType::RankingBoss2, STAGESTATE::SPWAN_RANKINGBOSS2, 3.0, 10, 31 % 5}));

TEST_F(StageTest, TheRoomStateMachinesStageEntryStartsTheLoadingAndTheLobbyEntryStopsTheBattle) {
    auto& room = eng.scene().root().createChild("LobbyManager").addComponent<LobbyManager>();
    Main::m_LobbyManager = &room;
    // The room is put in the lobby by writing its fields, and a frame passes before the stage is
    // entered, so that the change to STAGE is the one under test.
    room.m_RoomState = GAMEROOMSTATE::LOBBY;
    room.m_ActiveOnce = false;
    room.m_FirstLobbyOpen = false;
    step();
    // The stage type and the room state change inside this call, while the loading begins when the
    // room machine has had its frame. That is why the checks stand on both sides of the step.
    stage->EnterStage(StageType::SpecialBoss);
    EXPECT_EQ(stage->m_StageType, StageType::SpecialBoss);
    EXPECT_EQ(room.GetState(), GAMEROOMSTATE::STAGE);
    step();  // the room machine acts at the end of the frame
    EXPECT_EQ(stage->m_StageState, STAGESTATE::LOADING);
    ASSERT_TRUE(runUntilState(STAGESTATE::PLAYING));

    // Leaving through the room takes the stage from PLAYING to NONE within one frame, unlike the
    // lobby button, which goes through the timed LOADINGLOBBY state.
    room.SetState(GAMEROOMSTATE::LOBBY);
    step();
    EXPECT_EQ(stage->m_StageState, STAGESTATE::NONE);
}

TEST_F(StageTest, NormalBossKillOpensTheClearWindowAfterOneSecondEvenIfTheStateMovedOnThenLoadsTheNextStage) {
    auto& clearWindow = eng.scene().root().createChild("Clear").addComponent<NormalStageClearWindow>();
    Main::m_NormalStageClearWindow = &clearWindow;
    startFight(StageType::Normal_Boss);
    killEnemy();
    // The delays count from this frame, in which the stage enters KILLBOSS. Seven more frames make
    // 0.875 s, the eighth makes 1 s and opens the window. Seventeen further frames make 3.125 s,
    // and the next one, at 3.25 s, passes the 3.2 s limit.
    step();
    ASSERT_EQ(stage->m_StageState, STAGESTATE::KILLBOSS);
    // The profile moves on to stage 1 in the frame of the kill, long before the window opens or
    // the next stage loads.
    EXPECT_EQ(user->m_CurStageIndex, 1);
    EXPECT_EQ(user->m_MaxClearStageIndex, 1);
    EXPECT_EQ(user->m_CurSubStageIndex, 0);
    run(0.875);
    EXPECT_FALSE(clearWindow.m_isVisible);
    step();
    EXPECT_TRUE(clearWindow.m_isVisible) << "opened 1 s after the kill";
    run(3.125 - 1.0);
    EXPECT_EQ(stage->m_StageState, STAGESTATE::KILLBOSS) << "3.125 s is not yet past 3.2 s";
    step();
    EXPECT_EQ(stage->m_StageState, STAGESTATE::LOADING);
    // The type falls back from Normal_Boss to Normal, so the new stage begins with its ordinary
    // monsters.
    EXPECT_EQ(stage->m_StageType, StageType::Normal);
    EXPECT_FALSE(clearWindow.m_isVisible);

    // A state change in the meantime does not cancel the delayed opening.
    startFight(StageType::Normal_Boss);
    killEnemy();
    step();
    stage->SetState(STAGESTATE::LOADINGLOBBY);
    // Eight frames bring the delay since KILLBOSS to exactly 1 s, although the stage has been in
    // LOADINGLOBBY for all of them.
    run(1.0);
    EXPECT_TRUE(clearWindow.m_isVisible);
}

TEST_F(StageTest, SpecialBossTimeLimitEndsTheFightAtFullHPAndTheEnemyTickStillRunsThatFrame) {
    startFight(StageType::SpecialBoss);
    // Keep the player at full HP and make the boss's attack due exactly in the frame the limit passes.
    enemyStat->m_CurAttackStr = 0.f;
    // An interval this long keeps the boss from attacking by itself before the test makes an
    // attack due.
    enemyStat->m_CurAttackInterval = 1000.f;
    // One frame short of the limit, so the next step lands on exactly 20 s and the one after it on
    // 20.125 s.
    stage->m_PlayTime = 20.f - static_cast<float>(kFrame);
    step();
    EXPECT_EQ(stage->m_StageState, STAGESTATE::PLAYING) << "exactly 20 s is still inside the limit";
    double now = eng.time().time;
    // In the coming frame 1000.5 s will have passed since the last attack, against an interval of
    // 1000 s. The spare half second keeps float rounding from deciding whether the attack is due.
    // It must be set after the step above, or the attack would run one frame too early.
    enemyStat->m_LastAttackTime = static_cast<float>(now + kFrame - 1000.5);
    step();
    EXPECT_EQ(stage->m_StageState, STAGESTATE::GAMEOVER);
    EXPECT_FLOAT_EQ(enemyStat->m_LastAttackTime, static_cast<float>(eng.time().time))
        << "the boss's attack tick ran in the frame the time ran out";
    run(1.0);
    EXPECT_FLOAT_EQ(myStat->m_CurHP, myStat->m_MaxHP) << "its strike lands outside PLAYING and is dropped";
    EXPECT_EQ(stage->m_StageState, STAGESTATE::GAMEOVER) << "GAMEOVER is left only by the windows";
}

TEST_F(StageTest, KillAndTimeLimitInOneFrameWhicheverSwitchComesFirstWins) {
    startFight(StageType::SpecialBoss);
    // The kill first (a tap before the frame's update): the machine is no longer PLAYING, so no limit.
    stage->m_PlayTime = 20.f;
    // The hit takes the stage out of PLAYING at once, without waiting for a frame, so the update
    // that follows no longer looks at the play time.
    killEnemy();
    step();
    EXPECT_EQ(stage->m_StageState, STAGESTATE::KILLBOSS);

    // The limit first: the hit that would have killed is then ignored entirely.
    startFight(StageType::SpecialBoss);
    stage->m_PlayTime = 20.f;
    step();
    ASSERT_EQ(stage->m_StageState, STAGESTATE::GAMEOVER);
    // Damage counts while the stage is PLAYING. In GAMEOVER even a hit of 1e9 leaves the enemy
    // alive, so the result of the fight cannot flip afterwards.
    killEnemy();
    EXPECT_TRUE(enemyStat->isAlive());
    EXPECT_EQ(stage->m_StageState, STAGESTATE::GAMEOVER);
}

// The 20 s limit belongs to the fight that shows the time bar: leaving a special boss by the lobby
// button, during its warning or its fight, must not carry the limit into any later fight.
struct LeftSpecialBossCase {
    // Used in the failure message, like nextName. The moment of leaving is set by leaveIn.
    const char* leftDuring;
    STAGESTATE leaveIn;
    StageType next;
    const char* nextName;
};

class SpecialBossLeftEarly : public StageTest, public ::testing::WithParamInterface<LeftSpecialBossCase> {};

TEST_P(SpecialBossLeftEarly, TheNextFightHasNoTimeLimit) {
    const LeftSpecialBossCase& c = GetParam();
    stage->SetStageType(StageType::SpecialBoss);
    stage->SetState(STAGESTATE::LOADING);
    ASSERT_TRUE(runUntilState(c.leaveIn));
    step();                                     // the state's entry has run
    stage->SetState(STAGESTATE::LOADINGLOBBY);  // the lobby button
    ASSERT_TRUE(runUntilState(STAGESTATE::NONE));

    startFight(c.next);
    enemyStat->m_CurAttackStr = 0.f;  // nobody dies: only a time limit could end this fight
    // These 200 frames go 5 s beyond the special boss's limit, so a limit left switched on would
    // show as GAMEOVER.
    run(25.0);
    EXPECT_EQ(stage->m_StageState, STAGESTATE::PLAYING)
        << "a " << c.nextName << " fight after a special boss left during its " << c.leftDuring
        << " ended at the special boss's 20 s limit";
}

// SpecialBoss is missing as a next fight because it has the 20 s limit by right and would fail the
// check.
INSTANTIATE_TEST_SUITE_P(
    LeaveAndFight, SpecialBossLeftEarly,
    ::testing::Values(
        LeftSpecialBossCase{"warning", STAGESTATE::SPWAN_SBOSS, StageType::Normal, "normal"},
        LeftSpecialBossCase{"warning", STAGESTATE::SPWAN_SBOSS, StageType::Normal_Boss, "normal boss"},
        LeftSpecialBossCase{"fight", STAGESTATE::PLAYING, StageType::Normal, "normal"},
        LeftSpecialBossCase{"fight", STAGESTATE::PLAYING, StageType::Normal_Boss, "normal boss"},
        LeftSpecialBossCase{"fight", STAGESTATE::PLAYING, StageType::RankingBoss, "ranking boss 1"},
        LeftSpecialBossCase{"fight", STAGESTATE::PLAYING, StageType::RankingBoss2, "ranking boss 2"}));

TEST_F(StageTest, NormalKillsSpawnTheNextMonsterNextFrameAndANewSubStageAfterAOneSecondRun) {
    startFight(StageType::Normal);
    killEnemy();
    // SUCCESS is set inside the hit itself. The next frame counts the kill and enters
    // SPAWN_NMONSTER, and the frame after that already has the new monster, as this state has no
    // waiting time.
    ASSERT_EQ(stage->m_StageState, STAGESTATE::SUCCESS);
    step();
    EXPECT_EQ(stage->m_StageState, STAGESTATE::SPAWN_NMONSTER);
    EXPECT_EQ(user->m_CurMonsterSpawnCnt, 1);
    step();
    EXPECT_EQ(stage->m_StageState, STAGESTATE::PLAYING);
    EXPECT_TRUE(enemyStat->isAlive());

    // With 9 kills counted, the next one is the tenth: the count returns to 0, the sub-stage goes
    // up to 1, and the timed SPAWN_SUB1_NMONSTER state runs again in place of the one-frame spawn.
    user->m_CurMonsterSpawnCnt = 9;  // the last kill of sub-stage 0
    killEnemy();
    step();
    EXPECT_EQ(stage->m_StageState, STAGESTATE::SPAWN_SUB1_NMONSTER);
    EXPECT_EQ(user->m_CurSubStageIndex, 1);
    EXPECT_EQ(user->m_CurMonsterSpawnCnt, 0);
    run(1.0);
    EXPECT_EQ(stage->m_StageState, STAGESTATE::SPAWN_SUB1_NMONSTER);
    step();
    EXPECT_EQ(stage->m_StageState, STAGESTATE::PLAYING);
    // The levels rise by 9 / 4 = 2.25 per sub-stage, so sub-stage 1 is at 3.25, cut to 3.
    EXPECT_EQ(enemyStat->m_iLevel, 3) << "sub-stage 1 of levels 1..10 over 4";
}

TEST_F(StageTest, RankingBoss1StaysInSuccessAndRankingBoss2ChainsToTheNextBossWithHPCarried) {
    startFight(StageType::RankingBoss);
    killEnemy();
    // Five seconds is longer than the waits after the other kills, which shows that no timer leads
    // out of SUCCESS for this type.
    run(5.0);
    EXPECT_EQ(stage->m_StageState, STAGESTATE::SUCCESS);

    startFight(StageType::RankingBoss2);
    // An odd value well below the maximum of 500, so a heal on the way to the next boss would be
    // seen.
    myStat->m_CurHP = 123.f;
    killEnemy();
    step();
    EXPECT_EQ(stage->m_StageState, STAGESTATE::SPWAN_RANKINGBOSS2);
    ASSERT_TRUE(runUntilState(STAGESTATE::PLAYING));
    // The first boss was creature 31 at level 10. The kill moves the chain one creature and ten
    // levels up, to creature 32 at level 20.
    EXPECT_EQ(enemyStat->m_iLevel, 20);
    EXPECT_EQ(enemyStat->m_CurElement, 32 % 5);
    EXPECT_FLOAT_EQ(myStat->m_CurHP, 123.f) << "no HP reset between ranking boss 2 bosses";
}

TEST_F(StageTest, LobbyButtonLeavesFromAnyStateThroughTheLoadingToNone) {
    startFight(StageType::Normal);
    stage->SetState(STAGESTATE::LOADINGLOBBY);
    run(1.0);
    EXPECT_EQ(stage->m_StageState, STAGESTATE::LOADINGLOBBY);
    step();
    EXPECT_EQ(stage->m_StageState, STAGESTATE::NONE);
    // NONE has no timed exit: the stage rests there until something sets a new state.
    run(2.0);
    EXPECT_EQ(stage->m_StageState, STAGESTATE::NONE);
}

}  // namespace
}  // namespace stagetest
