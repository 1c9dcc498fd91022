// The result windows and the speech bubble: continuing for jewels, giving up, the boss reward icons,
// the bubble's timings and the fight chatter.
#include <set>

#include "engine/ui/Label.h"
#include "engine/ui/UiRoot.h"
#include "game/battle/BossStageRewardWindow.h"
#include "game/battle/CharTalkWindow.h"
#include "game/battle/GameOverWindow.h"
#include "game/battle/SpecialBossGameOverWindow.h"
#include "game/core/ErrorList.h"
#include "game/core/MessageBoxManager.h"
#include "game/tables/CharTalkTable.h"
#include "tests/game_battle/StageTestFixture.h"

namespace {

using stagetest::StageTest;

// Builds the windows under one UI root on top of the stage fixture and checks them through their
// public state. Build publishes each window in a slot of Main, from which the fixture takes its
// pointers, so they can be read only after the Build calls. Tests either lose a real boss fight to
// reach the game-over window or open a window directly, then compare stage state, HP, jewels,
// labels and visibility. The bubble is driven by engine frames where its animation matters and by
// direct TickChatter calls where only the countdown does.
class ResultWindows : public StageTest {
  protected:
    // The base set-up comes first because it provides the engine and scene used here. The texts
    // loaded into ErrorList are static, so TearDown has to clear them or they would reach the next
    // test.
    void SetUp() override {
        StageTest::SetUp();
        ErrorList::Load_ErrorListFile("GameTable/ErrorList");
        engine::GameObject& ui = eng.scene().root().createChild("UI Root (2D)");
        ui.addComponent<engine::UiRoot>();
        messages = &MessageBoxManager::Build(ui).getComponent<MessageBoxManager>()[0];
        GameOverWindow::Build(ui);
        SpecialBossGameOverWindow::Build(ui);
        BossStageRewardWindow::Build(ui);
        CharTalkWindow::Build(ui);
        gameOver = Main::m_GameOverWindow;
        specialGameOver = Main::m_SpecialBossGameOverWindow;
        reward = Main::m_BossStageRewardWindow;
        bubble = Main::m_CharTalkWindow;
    }
    void TearDown() override {
        ErrorList::Clear();
        StageTest::TearDown();
    }
    // A normal boss fight lost: the stage opens the game-over window.
    void loseBossFight() {
        startFight(StageType::Normal_Boss);
        // One blow far above the hero's HP. The stage reacts to the death on the next frame, hence
        // the step before the checks.
        hero->AddDamage(1e9f);
        step();
        // A failed ASSERT leaves only this helper, not the test that called it, so the caller
        // would still run on.
        ASSERT_EQ(stage->m_StageState, STAGESTATE::GAMEOVER);
        ASSERT_TRUE(gameOver->m_isVisible);
    }

    MessageBoxManager* messages = nullptr;
    GameOverWindow* gameOver = nullptr;
    SpecialBossGameOverWindow* specialGameOver = nullptr;
    BossStageRewardWindow* reward = nullptr;
    CharTalkWindow* bubble = nullptr;
};

TEST_F(ResultWindows, ContinueWithExactlyFiftyJewelsRevivesAndResumesTheFight) {
    loseBossFight();
    // Taken after the defeat and before continuing, so a revival that also refilled the boss would
    // show up as a difference.
    const float bossHP = enemyStat->m_CurHP;
    user->m_HaveJewel = 50;
    gameOver->ClickContinue();
    EXPECT_EQ(static_cast<int64_t>(user->m_HaveJewel), 0);
    EXPECT_EQ(stage->m_StageState, STAGESTATE::PLAYING);
    EXPECT_FLOAT_EQ(myStat->m_CurHP, myStat->m_MaxHP);
    EXPECT_FALSE(gameOver->m_isVisible);
    EXPECT_FLOAT_EQ(enemyStat->m_CurHP, bossHP);  // the boss keeps its HP
    EXPECT_TRUE(messages->m_YesNoWindows.empty());
}

// One jewel below the price of 50: nothing is paid, the window stays open and a single message box
// explains why.
TEST_F(ResultWindows, ContinueWithFortyNineJewelsShowsText105AndStays) {
    loseBossFight();
    user->m_HaveJewel = 49;
    gameOver->ClickContinue();
    EXPECT_EQ(static_cast<int64_t>(user->m_HaveJewel), 49);
    EXPECT_EQ(stage->m_StageState, STAGESTATE::GAMEOVER);
    EXPECT_TRUE(gameOver->m_isVisible);
    ASSERT_EQ(messages->m_YesNoWindows.size(), 1u);
    EXPECT_EQ(messages->m_YesNoWindows.front().WindowType, GameMessageType::NorMessage);
    EXPECT_EQ(messages->m_YesNoWindows.front().exp, ErrorList::GetErrorText(105));
    // Without this check the comparison above would also pass if the text had not been loaded,
    // since both sides come from the same list.
    EXPECT_FALSE(ErrorList::GetErrorText(105).empty());
}

TEST_F(ResultWindows, GivingUpRestartsTheNormalStageAtItsSubStage) {
    // Set before the fight, so the value has to survive both the defeat and the restart.
    user->m_CurSubStageIndex = 3;
    loseBossFight();
    gameOver->ClickEnd();
    EXPECT_FALSE(gameOver->m_isVisible);
    EXPECT_EQ(stage->m_StageType, StageType::Normal);
    EXPECT_EQ(stage->m_StageState, STAGESTATE::LOADING);
    EXPECT_FLOAT_EQ(myStat->m_CurHP, myStat->m_MaxHP);
    EXPECT_EQ(static_cast<int>(user->m_CurSubStageIndex), 3);
}

TEST_F(ResultWindows, TheSpecialBossGameOverGoesBackToTheLobby) {
    specialGameOver->OpenWindow();
    EXPECT_TRUE(specialGameOver->m_isVisible);
    specialGameOver->ClickEnd();
    EXPECT_FALSE(specialGameOver->m_isVisible);
    EXPECT_EQ(stage->m_StageState, STAGESTATE::LOADINGLOBBY);
    specialGameOver->CloseWindow();  // closing a closed window does nothing
    EXPECT_FALSE(specialGameOver->m_isVisible);
}

// One drop result and the icons it should light. An index of -1 means nothing dropped; otherwise
// it is matched against the weapon and items of the boss row.
struct RewardCase {
    const char* name;
    int gotWeapon, gotItem;
    bool weaponShown, item0Shown, item1Shown;
};

class BossReward : public ResultWindows, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(BossReward, ShowsOnlyWhatDroppedInThisFight) {
    BossStageTable& row = *tables->m_BST[0];
    // The row can drop weapon 4 and items 2, 9 and 5. A got item of 9 equals the second entry, so
    // only the second icon shows; 5 equals the third entry and lights neither of the two icons.
    row.m_iDropWeaponIndex = 4;
    row.m_iDropItemIndex = {2, 9, 5};
    row.m_DropPoint = 1020;
    user->m_CurBossStageIndex = 0;
    // Has to come before the two assignments, because it sets both indices back to -1.
    reward->ResetGetIndex();
    reward->m_GetWeaponIndex = GetParam().gotWeapon;
    reward->m_GetItemIndex = GetParam().gotItem;
    reward->OpenWindow();
    EXPECT_TRUE(reward->m_isVisible);
    EXPECT_EQ(reward->m_pBST, &row);
    EXPECT_EQ(reward->m_DropWeaponSlot.IsVisible(), GetParam().weaponShown);
    EXPECT_EQ(reward->m_DropItemListSlot[0].IsVisible(), GetParam().item0Shown);
    EXPECT_EQ(reward->m_DropItemListSlot[1].IsVisible(), GetParam().item1Shown);
    // The slots take their indices from the row whether or not the icon is shown, so these checks
    // hold for every case.
    EXPECT_EQ(reward->m_DropWeaponSlot.m_Index, 4);
    EXPECT_EQ(reward->m_DropItemListSlot[0].m_Index, 2);
    EXPECT_EQ(reward->m_DropItemListSlot[1].m_Index, 9);
    EXPECT_EQ(reward->m_DropPointLabel->text(), "x1020");
}

INSTANTIATE_TEST_SUITE_P(Drops, BossReward,
                         ::testing::Values(RewardCase{"WeaponButNoItem", 4, -1, true, false, false},
                                           RewardCase{"Nothing", -1, -1, false, false, false},
                                           RewardCase{"SecondItem", -1, 9, false, false, true},
                                           // The third drop item has no icon.
                                           RewardCase{"ThirdItemNotShown", 4, 5, true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResultWindows, ResetGetIndexForgetsThePreviousFight) {
    reward->m_GetWeaponIndex = 3;
    reward->m_GetItemIndex = 2;
    reward->ResetGetIndex();
    EXPECT_EQ(reward->m_GetWeaponIndex, -1);
    EXPECT_EQ(reward->m_GetItemIndex, -1);
}

// Follows one bubble along its timeline. The steps are eighths of a second, which binary floating
// point holds exactly, so the marks at 2.25 s and 3 s are not blurred by rounding in the sums.
TEST_F(ResultWindows, ABubbleOpensInAFifteenthOfASecondClosesAtTwoAndIsGoneAtThree) {
    bubble->ShowTalk("Hello");
    engine::GameObject& root = *bubble->m_TalkRoot;
    EXPECT_TRUE(bubble->m_isShow);
    EXPECT_TRUE(root.activeSelf());
    EXPECT_EQ(bubble->m_TalkText->text(), "Hello");
    EXPECT_FLOAT_EQ(root.localScale().y, 0);
    // At 0.125 s the scale is between 0.9 and 1 and at 0.25 s it is 1, so the opening ends between
    // these two steps.
    step(0.125);
    EXPECT_GT(root.localScale().y, 0.9f);  // ease-out quart: nearly open after most of the time
    EXPECT_LT(root.localScale().y, 1);
    step(0.125);
    EXPECT_FLOAT_EQ(root.localScale().y, 1);
    run(1.875);  // t = 2.125: closing
    EXPECT_LT(root.localScale().y, 1);
    EXPECT_TRUE(bubble->m_isShow);
    // The flat bubble still counts as shown until 3 s; scale alone does not tell whether it is
    // gone.
    run(0.125);  // t = 2.25: closed flat, still up
    EXPECT_FLOAT_EQ(root.localScale().y, 0);
    EXPECT_TRUE(bubble->m_isShow);
    run(0.75);  // t = 3
    EXPECT_FALSE(bubble->m_isShow);
    EXPECT_FALSE(root.activeSelf());
}

// ShowSpecialTalk gives way to a bubble that is already up, unlike ShowTalk, which replaces it.
TEST_F(ResultWindows, ABubbleAskedForWhileOneIsUpIsDropped) {
    bubble->ShowSpecialTalk(160);
    bubble->ShowSpecialTalk(171);
    EXPECT_EQ(bubble->m_TalkText->text(), ErrorList::GetErrorText(160));
    run(3);
    EXPECT_FALSE(bubble->m_isShow);
    bubble->ShowSpecialTalk(171);  // once the first is gone, the next one shows
    EXPECT_EQ(bubble->m_TalkText->text(), ErrorList::GetErrorText(171));
}

TEST_F(ResultWindows, AForcedNewBubbleIsNotCutShortByTheOldOnesTimers) {
    bubble->ShowTalk("first");
    run(1.5);
    bubble->ShowTalk("second");
    // Now 3.25 s after the first bubble and 1.75 s after the second. Another 1.25 s brings the
    // second to its own 3 s mark, where it must go.
    run(1.75);  // the first bubble's 3 s mark has passed
    EXPECT_TRUE(bubble->m_isShow);
    EXPECT_EQ(bubble->m_TalkText->text(), "second");
    run(1.25);
    EXPECT_FALSE(bubble->m_isShow);
}

// A stage state and whether chatter may speak in it.
struct ChatterCase {
    const char* name;
    STAGESTATE state;
    bool talks;
};

class Chatter : public ResultWindows, public ::testing::WithParamInterface<ChatterCase> {
  protected:
    // Replaces the talk table with three known lines, filled in for the selected language, so a
    // randomly picked line can be checked against a fixed set.
    void SetUp() override {
        ResultWindows::SetUp();
        tables->m_CTT.clear();
        for (const char* line : {"line A", "line B", "line C"}) {
            auto row = std::make_unique<CharTalkTable>();
            row->Talk[static_cast<size_t>(user->m_SelectedLanguageIndex)] = line;
            tables->m_CTT.push_back(std::move(row));
        }
    }
};

TEST_P(Chatter, TheFirstComesAfterFiveSecondsOnlyDuringAFight) {
    stage->m_StageState = GetParam().state;
    // Ticks are fed by hand and no frame is stepped, so the stage cannot leave the given state
    // between them. 4.9 s is too early; the further 0.1 s reaches the five-second mark.
    bubble->TickChatter(4.9f);
    EXPECT_FALSE(bubble->m_isShow);
    bubble->TickChatter(0.1f);
    EXPECT_EQ(bubble->m_isShow, GetParam().talks);
    if (GetParam().talks) {
        const std::set<std::string> lines = {"line A", "line B", "line C"};
        EXPECT_TRUE(lines.count(bubble->m_TalkText->text()));
    }
    // The next wait is drawn whether or not a line was spoken: a whole number of seconds from 20
    // to 59. The cast to int and back proves that there is no fraction.
    EXPECT_GE(bubble->m_fTalkUpdateTime, 20.f);
    EXPECT_LE(bubble->m_fTalkUpdateTime, 59.f);
    EXPECT_EQ(bubble->m_fTalkUpdateTime, static_cast<float>(static_cast<int>(bubble->m_fTalkUpdateTime)));
}

INSTANTIATE_TEST_SUITE_P(States, Chatter,
                         ::testing::Values(ChatterCase{"Playing", STAGESTATE::PLAYING, true},
                                           ChatterCase{"Success", STAGESTATE::SUCCESS, false},
                                           ChatterCase{"BossWarning", STAGESTATE::SPAWN_NBOSS, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResultWindows, ChatterWaitsWhileABubbleIsUp) {
    stage->m_StageState = STAGESTATE::PLAYING;
    bubble->ShowTalk("drop talk");
    bubble->TickChatter(6);
    EXPECT_EQ(bubble->m_TalkText->text(), "drop talk");
    // The first countdown of 5 s less the 6 s tick gives -1. It stays below zero instead of being
    // drawn anew, so chatter is still due once the bubble has gone.
    EXPECT_FLOAT_EQ(bubble->m_fTalkUpdateTime, -1);  // the countdown is not restarted meanwhile
}

// Goes through engine frames instead of calling TickChatter, because the visibility condition lies
// outside that method.
TEST_F(ResultWindows, ChatterTicksOnlyWhileTheStageWindowIsVisible) {
    stage->m_StageState = STAGESTATE::PLAYING;
    run(6);  // no stage window: the countdown stands
    EXPECT_FLOAT_EQ(bubble->m_fTalkUpdateTime, CharTalkWindow::kFirstChatter);
}

}  // namespace
