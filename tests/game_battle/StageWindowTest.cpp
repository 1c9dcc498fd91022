// The battle screen's own operations: labels, backgrounds, the time bar, the boss warning, buttons.
#include <cmath>
#include <cstdint>
#include <string>

#include "HudTestFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "game/ui/MyPanelManager.h"

namespace {

using hudtest::HudTest;

// Tests the battle screen's operations one by one on the HUD fixture, without playing a fight. The
// format functions are static and checked against tables of text. For the rest, a test writes the
// stage's or profile's fields, calls a window method or lets a frame pass, and reads the resulting
// label, sprite or slider. The time displays follow the stage's play time frame by frame while
// they are shown. The buttons work in the other direction and change the stage's type and state.
TEST(StageWindowFormat, PlayTimeReadsMinutesSecondsMilliseconds) {
    const struct {
        float seconds;
        const char* text;
    } cases[] = {{65.5f, "1:05.500"},    {0.f, "0:00.000"},     {9.0371f, "0:09.037"},
                 {59.9996f, "1:00.000"}, {3600.f, "60:00.000"}, {-2.f, "0:00.000"}};
    // The time is rounded to whole milliseconds before it is split: 59.9996 s becomes 60000 ms and
    // reads 1:00.000, not 0:59 with four digits behind it. Minutes run on past 60 without an hour
    // field, and a negative time reads as zero.
    for (const auto& c : cases) EXPECT_EQ(StageWindow::FormatPlayTime(c.seconds), c.text) << c.seconds;
}

TEST(StageWindowFormat, ThousandsSeparators) {
    const struct {
        long long value;
        const char* text;
    } cases[] = {{0, "0"},
                 {999, "999"},
                 {1000, "1,000"},
                 {1234567, "1,234,567"},
                 {-45000, "-45,000"},
                 {INT64_MIN, "-9,223,372,036,854,775,808"}};
    // INT64_MIN is the hard case: its positive value does not fit into 64 signed bits, so simply
    // negating it before grouping the digits would overflow.
    for (const auto& c : cases) EXPECT_EQ(StageWindow::FormatThousands(c.value), c.text);
}

TEST_F(HudTest, TotalDamageLabelStaysHiddenUntilTheFirstHit) {
    stage->m_StageType = StageType::RankingBoss2;
    // A total of 0 means that nothing has been hit yet, and the label is hidden instead of showing
    // 0.
    stage->m_TotalAttackPoint = 0;
    window->UpdateTotalDamageLabel();
    EXPECT_FALSE(window->m_TotalDamageLabel->gameObject().activeSelf());
    stage->m_TotalAttackPoint = 1234567;
    window->UpdateTotalDamageLabel();
    EXPECT_TRUE(window->m_TotalDamageLabel->gameObject().activeSelf());
    EXPECT_EQ(window->m_TotalDamageLabel->text(), "1,234,567");
}

TEST_F(HudTest, PlayTimeLabelFollowsThePlayTimeWhileShown) {
    stage->m_PlayTime = 65.5f;
    window->ShowPlayTimeBar(true);
    step();
    EXPECT_TRUE(window->m_PlayTimeLabel->gameObject().activeSelf());
    EXPECT_EQ(window->m_PlayTimeLabel->text(), "1:05.500");
    window->ShowPlayTimeBar(false);
    // The time changes after the label was hidden. The text must keep the old value, which shows
    // that a hidden label is no longer updated.
    stage->m_PlayTime = 70.f;
    step();
    EXPECT_FALSE(window->m_PlayTimeLabel->gameObject().activeSelf());
    EXPECT_EQ(window->m_PlayTimeLabel->text(), "1:05.500");
}

TEST_F(HudTest, TimeBarEmptiesOverTheTwentySecondLimit) {
    window->ShowTimeBar(true);
    const struct {
        float playTime;
        float value;
    } cases[] = {{0.f, 1.f}, {5.f, 0.75f}, {20.f, 0.f}, {25.f, 0.f}};
    // The bar shows the share of the 20 s still left: 5 s gives 1 - 5 / 20 = 0.75. At 25 s the
    // share would be -0.25 and is held at 0.
    for (const auto& c : cases) {
        stage->m_PlayTime = c.playTime;
        step();
        EXPECT_NEAR(window->m_LeftTimeBar->value(), c.value, 1e-5f) << c.playTime;
    }
    EXPECT_TRUE(window->m_LeftTimeBar->gameObject().activeInHierarchy());
    window->ShowTimeBar(false);
    EXPECT_FALSE(window->m_LeftTimeBar->gameObject().activeInHierarchy());
}

TEST_F(HudTest, BackgroundsComeFromTheStageRowsAndTheRankingWeek) {
    window->ChangeNormalStageBG();
    EXPECT_EQ(window->m_BackGroundSprite->spriteName(), "bg4");
    window->ChangeSpecialBossStageBG();
    EXPECT_EQ(window->m_BackGroundSprite->spriteName(), "bg9");
    const struct {
        int week;
        const char* sprite;
    } weeks[] = {{0, "bg7"}, {6, "bg13"}, {7, "bg7"}, {23, "bg9"}};
    // Seven backgrounds take turns, bg7 to bg13, chosen by 7 + week % 7. Week 23 gives 7 + 2, so
    // bg9. Both ranking boss types use the same one.
    for (const auto& w : weeks) {
        user->m_iWeek = w.week;
        window->ChangeRankingBossStageBG();
        EXPECT_EQ(window->m_BackGroundSprite->spriteName(), w.sprite);
        window->ChangeRankingBoss2StageBG();
        EXPECT_EQ(window->m_BackGroundSprite->spriteName(), w.sprite);
    }
    user->m_CurStageIndex = 5;  // no such row: the background stays
    window->ChangeNormalStageBG();
    // This is still the sprite that week 23 left behind in the loop above.
    EXPECT_EQ(window->m_BackGroundSprite->spriteName(), "bg9");
}

TEST_F(HudTest, BackgroundScrollWidensTheTiledSpriteByFrameTime) {
    window->m_BackGroundSprite->setSpriteName("bg1");  // a shipped 1280-wide tile
    const float start = window->m_fBackgroundWidth;
    step(0.1);
    window->BackGroundScroll();
    // The scroll speed is 640 units per second, so a frame of 0.1 s adds 64.
    EXPECT_NEAR(window->m_fBackgroundWidth, start + 64.f, 1e-3f);
    EXPECT_EQ(window->m_BackGroundSprite->size().x, window->m_fBackgroundWidth);
    EXPECT_EQ(window->m_BackGroundSprite->size().y, 1316.f);
    // A long run drops whole tiles, keeping the width (and so the picture) within three tiles.
    for (int i = 0; i < 400; ++i) {
        step(0.1);
        window->BackGroundScroll();
    }
    // The upper bound is 640 + 2 * 1280 = 3200, whereas 401 scrolls without any dropping would add
    // 25664.
    EXPECT_LE(window->m_fBackgroundWidth, 640.f + 2 * 1280.f);
    // Comparing the remainders proves that whole tiles were dropped, which keeps the picture from
    // jumping: 25664 is 20 tiles of 1280 and 64 more, so the width must be 64 past a tile boundary
    // from its start.
    EXPECT_NEAR(std::fmod(window->m_fBackgroundWidth - start, 1280.f), std::fmod(401 * 64.f, 1280.f), 0.1f);
}

TEST_F(HudTest, BossWarningHidesThreeSecondsAfterItWasShown) {
    window->ShowWarningEffect();
    ASSERT_TRUE(window->m_BossWarningObj->activeSelf());
    for (MyPanelManager* panel : window->m_BossWarningPanels) EXPECT_TRUE(panel->gameObject().activeSelf());
    stage->SetState(STAGESTATE::PLAYING);  // the boss arrived before the warning ended
    // The two runs stop at 2.9 s and 3.1 s, on either side of the 3 s limit. The hiding depends on
    // the time since the warning was shown, not on the stage's state.
    run(2.9);
    EXPECT_TRUE(window->m_BossWarningObj->activeSelf());
    run(0.2);
    EXPECT_FALSE(window->m_BossWarningObj->activeSelf());
    for (MyPanelManager* panel : window->m_BossWarningPanels) EXPECT_FALSE(panel->gameObject().activeSelf());
}

TEST_F(HudTest, BossButtonStartsTheNormalBossAndLobbyButtonLeaves) {
    // Switched on first, so that the click can be seen to hide it.
    window->m_NormalBossBtnObj->setActive(true);
    window->ClickBossSpawnBtn();
    EXPECT_EQ(stage->m_StageType, StageType::Normal_Boss);
    // The click sets the state directly, so no frame is needed before this check.
    EXPECT_EQ(stage->m_StageState, STAGESTATE::SPAWN_NBOSS);
    EXPECT_FALSE(window->m_NormalBossBtnObj->activeSelf());
    window->ClickLobbyBtn();
    EXPECT_EQ(stage->m_StageState, STAGESTATE::LOADINGLOBBY);
}

TEST_F(HudTest, OpeningHidesTheBossButtonAndClosingTwiceIsHarmless) {
    window->m_NormalBossBtnObj->setActive(true);
    window->OpenWindow();
    EXPECT_FALSE(window->m_NormalBossBtnObj->activeSelf());
    EXPECT_TRUE(window->m_MainPanel->activeSelf());
    window->CloseWindow();
    // The second call finds the window already closed and must leave it that way.
    window->CloseWindow();
    EXPECT_FALSE(window->m_isVisible);
    EXPECT_FALSE(window->m_MainPanel->activeSelf());
}

}  // namespace
