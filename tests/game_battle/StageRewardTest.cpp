// What a kill pays by stage type, the passive 10 raise, the card lottery, and the boss button.
#include "game/battle/BossStageRewardWindow.h"
#include "game/battle/StageWindow.h"
#include "tests/game_battle/StageTestFixture.h"

namespace stagetest {
namespace {

// Checks what a kill pays and what happens around the payment. The passive raise and the HP talk
// number are static calculations, tested with plain numbers and no stage. The other tests mostly
// start a fight, kill the enemy and run one frame, after which points and cards have been credited
// and can be read from the profile and the creature table. Cards and the passive are off in the
// fixture, so a test that wants them must set them up before its fight.
struct RaiseCase {
    int point;
    bool passive;
    int paid;
};

class PassiveTenRaise : public ::testing::TestWithParam<RaiseCase> {};

TEST_P(PassiveTenRaise, AddsTwentyPercentTruncated) {
    const RaiseCase& c = GetParam();
    EXPECT_EQ(StageManager::RaiseRewardByPassive(c.point, c.passive), c.paid);
}

// The raise is cut, not rounded: 9 becomes 10.8 and pays 10, while 4 becomes 4.8 and still pays 4,
// so small rewards gain nothing.
INSTANTIATE_TEST_SUITE_P(Points, PassiveTenRaise,
                         ::testing::Values(RaiseCase{9, true, 10}, RaiseCase{4, true, 4},
                                           RaiseCase{9, false, 9}, RaiseCase{0, true, 0},
                                           RaiseCase{100, true, 120}));

struct HPTalkCase {
    float curHP, maxHP;
    int talk;
};

class HPTalk : public ::testing::TestWithParam<HPTalkCase> {};

TEST_P(HPTalk, TheCloserToDeathTheHigherTheNumber) {
    EXPECT_EQ(StageManager::HPTalkNumber(GetParam().curHP, GetParam().maxHP), GetParam().talk);
}

INSTANTIATE_TEST_SUITE_P(Numbers, HPTalk,
                         ::testing::Values(HPTalkCase{500, 500, 171}, HPTalkCase{250, 500, 176},
                                           HPTalkCase{249, 500, 176}, HPTalkCase{1, 500, 180},
                                           HPTalkCase{0, 500, 181}, HPTalkCase{900, 500, 171},
                                           HPTalkCase{10, 0, 171}));

struct KillPayCase {
    StageType type;
    bool passive10;
    int64_t points;  // credited for one kill: normal row 9, boss row 4, boss stage 7
};

class KillPay : public StageTest, public ::testing::WithParamInterface<KillPayCase> {};

TEST_P(KillPay, TheKillPaysTheTypesPointsRaisedByPassiveTen) {
    const KillPayCase& c = GetParam();
    // The passive has to be in place before the kill, as the raise is applied when the reward is
    // paid.
    if (c.passive10) petStat->m_CurPetPassiveIndex[0] = 10;
    startFight(c.type);
    killEnemy();
    step();
    EXPECT_EQ(int64_t{user->m_Point}, c.points);
}

// RankingBoss pays the normal reward of 9 and RankingBoss2 the boss reward of 4, while the special
// boss takes its 7 from the boss stage row and not from the level table.
INSTANTIATE_TEST_SUITE_P(Types, KillPay,
                         ::testing::Values(KillPayCase{StageType::Normal, false, 9},
                                           KillPayCase{StageType::Normal, true, 10},
                                           KillPayCase{StageType::Normal_Boss, true, 4},
                                           KillPayCase{StageType::SpecialBoss, false, 7},
                                           KillPayCase{StageType::RankingBoss, false, 9},
                                           KillPayCase{StageType::RankingBoss2, false, 4}));

TEST_F(StageTest, TheCardLotteryTriesTheHighestGradeFirstAndCreditsTheCard) {
    // Creature 2 becomes the one card of grade 3 in the stage's drop list, where the others keep
    // grade 1, so the highest grade can yield no other card.
    tables->m_PET[2]->m_iGrade = 3;
    // The chance that all 2000 tries miss is (79/80)^2000, about 1 in 10^11.
    tables->m_SST[0]->m_DropTryCnt = 2000;  // odds 1/80 for grade 3 at the boss: a drop is all but certain
    startFight(StageType::Normal_Boss);
    killEnemy();
    step();
    EXPECT_EQ(int{tables->m_PET[2]->m_HaveCardCnt}, 1);
    // These are the other cards of the drop list. They stay at 0 because one kill gives at most
    // one card, however many tries it has.
    for (int other : {0, 1, 3, 20})
        EXPECT_EQ(int{tables->m_PET[static_cast<size_t>(other)]->m_HaveCardCnt}, 0);
}

TEST_F(StageTest, WithoutTriesNoCardDrops) {
    // The fixture's stage row has a try count of 0, so both look-ups end with -1, which stands for
    // no card.
    EXPECT_EQ(stage->GetNormalStagetDropCardIndex(), -1);
    EXPECT_EQ(stage->GetNormalBossStagetDropCardIndex(), -1);
}

TEST_F(StageTest, SpecialBossKillRaisesTheClearedBossStageOpensTheRewardWindowAndReturnsToTheLobby) {
    auto& reward = eng.scene().root().createChild("Reward").addComponent<BossStageRewardWindow>();
    Main::m_BossStageRewardWindow = &reward;
    startFight(StageType::SpecialBoss);
    killEnemy();
    step();
    ASSERT_EQ(stage->m_StageState, STAGESTATE::KILLBOSS);
    EXPECT_EQ(user->m_MaxClearBossStageIndex, 1);
    EXPECT_EQ(reward.m_GetItemIndex, -1) << "nothing dropped: the window still opens, empty";
    // The window opens on the same delay as the normal clear window, 1 s after the frame of the
    // kill.
    run(1.0);
    EXPECT_TRUE(reward.m_isVisible);
    // The limits of 3 s here and 2 s below are much tighter than the default of 30 s, so a state
    // that lasts too long fails the test.
    ASSERT_TRUE(runUntilState(STAGESTATE::LOADINGLOBBY, 3));
    EXPECT_FALSE(reward.m_isVisible);
    ASSERT_TRUE(runUntilState(STAGESTATE::NONE, 2));
}

TEST_F(StageTest, TheBossButtonAbandonsTheMonsterWithoutRewardAndStartsTheWarning) {
    auto& window = eng.scene().root().createChild("StageWindow").addComponent<StageWindow>();
    window.m_NormalBossBtnObj = &eng.scene().root().createChild("BossButton");
    Main::m_StageWindow = &window;
    startFight(StageType::Normal);
    // A count of 3 and 1 HP are set so that the reset of the count and the heal can be seen.
    user->m_CurMonsterSpawnCnt = 3;
    myStat->m_CurHP = 1.f;
    window.ClickBossSpawnBtn();
    step();
    EXPECT_EQ(stage->m_StageState, STAGESTATE::SPAWN_NBOSS);
    // A real kill would have paid 9 points, so 0 proves that the monster was removed and not
    // killed.
    EXPECT_EQ(int64_t{user->m_Point}, 0);
    EXPECT_EQ(user->m_CurMonsterSpawnCnt, 0);
    EXPECT_EQ(monsters->m_Animator, nullptr) << "the monster is gone";
    EXPECT_FLOAT_EQ(myStat->m_CurHP, myStat->m_MaxHP) << "the warning heals";
    // 3.25 s is 26 frames, hardly more than the 3 s the warning takes.
    ASSERT_TRUE(runUntilState(STAGESTATE::PLAYING, 3.25));
    // Level 10 is the stage's top level and 1000 the boss HP. A normal monster would have 100.
    EXPECT_EQ(enemyStat->m_iLevel, 10);
    EXPECT_FLOAT_EQ(enemyStat->m_MaxHP, 1000.f);
}

}  // namespace
}  // namespace stagetest
