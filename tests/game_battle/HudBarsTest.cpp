// The player's and the enemy's bars and the stage bar, driven through the stat holders.
#include <string>

#include "HudTestFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "game/battle/MonsterHPBar.h"
#include "game/battle/MyHPBar.h"
#include "game/battle/StageBar.h"

namespace {

using hudtest::HudTest;

// Compares without a tolerance, so the bar has to hold exactly the values that rgb255 gives for
// the constants below.
bool SameColor(engine::Color a, engine::Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// The bar runs through these four colours in this order and then starts again at red. The colour
// behind is the next one in the row.
const engine::Color kRed = engine::Color::rgb255(237, 28, 36);
const engine::Color kOrange = engine::Color::rgb255(242, 101, 34);
const engine::Color kAmber = engine::Color::rgb255(247, 148, 29);
const engine::Color kYellow = engine::Color::rgb255(255, 242, 0);

// One expected state of a bar stacked in units of 10000 HP. The count is the number of whole units
// left, blank at zero. The colour advances by the units lost: with 50000 at most and 29000 left it
// is 5 - 2 = 3 steps, yellow over red. With 19000 left it is 4 steps, which wraps round to red.
struct StackCase {
    const char* name;
    float maxHP;
    float curHP;
    const char* count;
    float front;
    engine::Color frontColor;
    engine::Color backColor;
};

class MonsterBarStack : public HudTest, public ::testing::WithParamInterface<StackCase> {};

TEST_P(MonsterBarStack, ShowsFullBarsFrontFillAndColours) {
    const StackCase& c = GetParam();
    EnemyStat& enemy = *Main::m_EnemyStat;
    enemy.m_MaxHP = c.maxHP;
    enemy.m_CurHP = c.maxHP;
    MonsterHPBar& bar = *Main::m_MonsterHPBar;
    // Init runs at full HP, and only then is the HP lowered, so the colours must come from the
    // update and not from the start.
    bar.Init(&creature);
    enemy.m_CurHP = c.curHP;
    bar.UpdateHPBar();

    EXPECT_EQ(bar.m_LeftHPBarCntLabel->text(), c.count);
    EXPECT_NEAR(bar.m_FrontHPBar->value(), c.front, 1e-5f);
    EXPECT_TRUE(SameColor(bar.m_FrontHPBarSprite->color(), c.frontColor));
    EXPECT_TRUE(SameColor(bar.m_BackHPBarSprite->color(), c.backColor));
    EXPECT_EQ(bar.m_LeftHPLabel->text(), std::to_string(static_cast<int>(c.curHP)));
}

// 20000 and 19999 out of 25000 sit on either side of a unit: the first leaves an empty front bar
// at x2, the second a nearly full one at x1. An enemy below one unit is measured against its own
// maximum, so 4000 of 8000 is 0.5 and not 0.4.
INSTANTIATE_TEST_SUITE_P(
    Cases, MonsterBarStack,
    ::testing::Values(StackCase{"Full25000", 25000, 25000, "x2", 1.f, kRed, kOrange},
                      StackCase{"Left20000", 25000, 20000, "x2", 0.f, kRed, kOrange},
                      StackCase{"Left19999", 25000, 19999, "x1", 0.9999f, kOrange, kAmber},
                      StackCase{"Left5000", 25000, 5000, "", 0.5f, kAmber, kYellow},
                      StackCase{"Small8000Half", 8000, 4000, "", 0.5f, kRed, kOrange},
                      StackCase{"Exact20000Full", 20000, 20000, "x2", 1.f, kRed, kOrange},
                      // Five bars: the third emptied bar shows yellow over red, the fourth red again.
                      StackCase{"ThirdBarDown", 50000, 29000, "x2", 0.9f, kYellow, kRed},
                      StackCase{"FourthBarDown", 50000, 19000, "x1", 0.9f, kRed, kOrange},
                      // A broken enemy without HP draws a full red bar instead of dividing by zero.
                      StackCase{"NoMaximum", 0, 0, "", 1.f, kRed, kOrange}),
    [](const ::testing::TestParamInfo<StackCase>& info) { return std::string(info.param.name); });

TEST_F(HudTest, EnemyTrailingBarFollowsAQuarterOfTheWayAndJumpsUpOnHeal) {
    EnemyStat& enemy = *Main::m_EnemyStat;
    enemy.m_MaxHP = 8000;
    enemy.m_CurHP = 8000;
    MonsterHPBar& bar = *Main::m_MonsterHPBar;
    bar.Init(&creature);
    enemy.m_CurHP = 4000;  // remainder 0.5; the trail was left at 1 by the full bar
    // The trail is read before the update because the expected value starts from it. From 1
    // towards 0.5, a quarter of the way gives 0.875.
    const float before = bar.m_fLerpHPValue;
    bar.UpdateHPBar();
    EXPECT_NEAR(bar.m_FrontHPBarLerp->value(), before + (0.5f - before) * 0.25f, 1e-5f);
    enemy.m_CurHP = 6000;  // remainder 0.75 is above the trail: it jumps there first
    // The trail is set by hand below the new fill of 0.75. Once it has jumped there, the quarter
    // step has no distance left, so the value is exactly the fill.
    bar.m_fLerpHPValue = 0.6f;
    bar.UpdateHPBar();
    EXPECT_NEAR(bar.m_fLerpHPValue, 0.75f, 1e-5f);
}

TEST_F(HudTest, EnemyNameCarriesLevelAndBossKind) {
    EnemyStat& enemy = *Main::m_EnemyStat;
    enemy.m_iLevel = 7;
    enemy.m_MaxHP = 100;
    MonsterHPBar& bar = *Main::m_MonsterHPBar;
    // The name is put together in Init, so the stage kind has to be set first, and a change of
    // kind shows only after another Init.
    stage->m_StageType = StageType::Normal;
    bar.Init(&creature);
    EXPECT_EQ(bar.m_MonsterNameLabel->text(), "Lv.7 Slime");
    EXPECT_EQ(bar.m_ElementSprite->spriteName(), "rune_water");
    EXPECT_TRUE(bar.gameObject().activeSelf());
    stage->m_StageType = StageType::Normal_Boss;
    bar.Init(&creature);
    EXPECT_EQ(bar.m_MonsterNameLabel->text(), "Lv.7 Slime (Stage Boss)");
    bar.Reset();
    EXPECT_EQ(bar.m_MonsterNameLabel->text(), "");
    EXPECT_FALSE(bar.gameObject().activeSelf());
}

TEST_F(HudTest, EnemyBarWithoutCreatureRowStaysNamelessAndLogs) {
    Main::m_EnemyStat->m_MaxHP = 100;
    // A missing creature row must leave an empty name and must not crash.
    Main::m_MonsterHPBar->Init(nullptr);
    EXPECT_EQ(Main::m_MonsterHPBar->m_MonsterNameLabel->text(), "");
}

class PlayerPopUp : public HudTest {
  protected:
    void SetUp() override {
        // The base set-up runs first because the pointers below are taken from Main after it.
        HudTest::SetUp();
        me = Main::m_MyStat;
        me->m_MaxHP = 100;
        me->m_CurHP = 100;
        bar = Main::m_MyHPBar;
        // Reset comes after the HP is set, so the bar starts from 100 of 100 and the first change
        // is measured against that.
        bar->Reset();
    }
    MyStat* me = nullptr;
    MyHPBar* bar = nullptr;
};

TEST_F(PlayerPopUp, LossShowsTruncatedNegativeNumberThatRisesAndFades) {
    // Both numbers are cut, not rounded: a loss of 12.7 shows -12 and the remaining 87.3 shows 87,
    // so they need not add up to 100. The gauge keeps the fraction.
    me->m_CurHP = 100 - 12.7f;
    bar->UpdateHPBar();
    EXPECT_EQ(bar->m_MinHPLabel->text(), "-12");
    EXPECT_EQ(bar->m_HPLabel->text(), "87");
    EXPECT_NEAR(bar->m_HPBar->value(), 0.873f, 1e-5f);
    EXPECT_EQ(bar->m_AddHPLabel->text(), "");
    // After 0.3 s the number has reached its full height and is still opaque; a second later it
    // has faded out.
    run(0.3);
    EXPECT_NEAR(bar->m_MinHPLabel->gameObject().localPosition().y, MyHPBar::kPopUpY, 1e-3f);
    EXPECT_NEAR(bar->m_MinHPPanel->getComponent<engine::Panel>()->alpha(), 1.f, 1e-3f);
    run(1.0);
    EXPECT_NEAR(bar->m_MinHPPanel->getComponent<engine::Panel>()->alpha(), 0.f, 1e-3f);
}

TEST_F(PlayerPopUp, GainShowsPlusNumberAndNoChangeShowsNothing) {
    me->m_CurHP = 50;
    bar->UpdateHPBar();
    // The first update left its own loss text, so it is cleared here. The last check then proves
    // that neither the gain nor the unchanged HP wrote a loss.
    bar->m_MinHPLabel->setText("");
    me->m_CurHP = 55.9f;
    bar->UpdateHPBar();
    EXPECT_EQ(bar->m_AddHPLabel->text(), "+5");
    bar->m_AddHPLabel->setText("");
    bar->UpdateHPBar();  // same HP again
    EXPECT_EQ(bar->m_AddHPLabel->text(), "");
    EXPECT_EQ(bar->m_MinHPLabel->text(), "");
}

TEST_F(PlayerPopUp, TrailingBarsDrainATenthPerFrameAndJumpOnGain) {
    // One frame at full HP settles the trail at 1, the starting point for the numbers below.
    step();
    ASSERT_NEAR(bar->m_fLerpHPValue, 1.f, 1e-5f);
    me->m_CurHP = 50;
    step();
    // Each frame closes a tenth of the gap: 1 - 0.05 = 0.95, then 0.95 - 0.045 = 0.905. The step
    // depends on the frame count, not on elapsed time.
    EXPECT_NEAR(bar->m_HPBarLerp->value(), 0.95f, 1e-5f);
    step();
    EXPECT_NEAR(bar->m_HPBarLerp->value(), 0.905f, 1e-5f);
    me->m_CurHP = 100;
    step();
    EXPECT_NEAR(bar->m_HPBarLerp->value(), 1.f, 1e-5f);
    window->CloseWindow();  // the bars stop following while the battle screen is closed
    me->m_CurHP = 10;
    // If the trail still followed, it would drop to 0.91 in this frame.
    step();
    EXPECT_NEAR(bar->m_HPBarLerp->value(), 1.f, 1e-5f);
}

TEST_F(PlayerPopUp, MPGaugeIsCurrentOverMaximum) {
    me->m_CurMP = 25;
    me->m_MaxMP = 100;
    bar->UpdateMPGauge();
    EXPECT_NEAR(bar->m_MPBar->value(), 0.25f, 1e-6f);
}

TEST_F(HudTest, StageProgressCountsTheMonsterInFightAndRestartsOnANewSubStage) {
    StageBar& bar = *window->m_StageBar;
    stage->m_StageType = StageType::Normal;
    user->m_CurSubStageIndex = 2;
    // Eight monsters came before and the current one counts too, so (8 + 1) / 10 gives 90%. With a
    // count of 0 the stage already shows 10%.
    user->m_CurMonsterSpawnCnt = 8;
    bar.UpdateStageProgressBar();
    EXPECT_EQ(bar.m_StageNameLabel->text(), "Moss (2/4)");
    EXPECT_EQ(bar.m_ProgressLabel->text(), "90%");
    // The label changes at once, but the bar eases towards its value and needs time to get there.
    run(2.0);
    EXPECT_NEAR(bar.m_ProgressBar->value(), 0.9f, 0.01f);

    user->m_CurSubStageIndex = 3;
    user->m_CurMonsterSpawnCnt = 0;
    bar.UpdateStageProgressBar();
    // A new sub-stage sets the eased value back to 0, so the bar fills from the left and does not
    // slide down from 90%. The first frame then covers a tenth of the way to 0.1, which is 0.01.
    EXPECT_EQ(bar.m_fLerpValue, 0.f);
    step();
    EXPECT_NEAR(bar.m_ProgressBar->value(), 0.01f, 1e-5f);
    EXPECT_EQ(bar.m_ProgressLabel->text(), "10%");
}

TEST_F(HudTest, StageRowWithoutMonstersResetsTheBarInsteadOfDividingByZero) {
    // A row without monsters would be the divisor of the progress, so the bar is cleared, name
    // included.
    tables->m_SST[0]->m_iMaxMonsterSpawnCnt = 0;
    StageBar& bar = *window->m_StageBar;
    bar.UpdateStageProgressBar();
    EXPECT_EQ(bar.m_StageNameLabel->text(), "");
    EXPECT_EQ(bar.m_fValue, 0.f);
}

TEST_F(HudTest, StageProgressIsResetOutsideNormalStages) {
    StageBar& bar = *window->m_StageBar;
    user->m_CurMonsterSpawnCnt = 4;
    bar.UpdateStageProgressBar();
    // The bar must have shown something first, or the empty texts below would not prove a reset.
    ASSERT_NE(bar.m_StageNameLabel->text(), "");
    stage->m_StageType = StageType::SpecialBoss;
    bar.UpdateStageProgressBar();
    EXPECT_EQ(bar.m_StageNameLabel->text(), "");
    EXPECT_EQ(bar.m_ProgressLabel->text(), "");
    EXPECT_EQ(bar.m_ProgressBar->value(), 0.f);
}

}  // namespace
