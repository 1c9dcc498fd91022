// The special boss list and details: tabs, refusals, the current boss stage and paying BP to enter.
#include <string>
#include <vector>

#include "engine/model/Model.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/lobby/BossStageListSlot.h"
#include "game/tables/BossStageTable.h"
#include "tests/game_lobby/StageListTestFixture.h"

namespace {

using stagelisttest::StageListTest;

class BossStageList : public StageListTest {
  protected:
    // The function returns a reference, so it cannot report a missing row with null, and a fatal
    // assertion is not allowed in a function that returns a value. It records a failure and hands
    // back the first built row so that the test can go on; this needs at least one row to have
    // been built.
    BossStageListSlot& rowOf(int bossStage) {
        for (BossStageListSlot* slot : boss->m_Pool.UsedSlots())
            if (slot->m_pBST->m_Index == bossStage) return *slot;
        ADD_FAILURE() << "no row for boss stage " << bossStage;
        return *boss->m_SlotList.front();
    }
    // Keeps the order of the pool's used rows, so comparing the result checks the order on screen
    // as well as the contents.
    std::vector<int> shownStages() {
        std::vector<int> shown;
        for (BossStageListSlot* slot : boss->m_Pool.UsedSlots()) shown.push_back(slot->m_pBST->m_Index);
        return shown;
    }
    // Works out the expected list from the loaded table itself, in table order and without empty
    // entries, so the tests do not repeat the stage numbers of each type.
    std::vector<int> stagesOfType(int type) {
        std::vector<int> stages;
        for (const auto& bst : tables->m_BST)
            if (bst && bst->m_BossType == type) stages.push_back(bst->m_Index);
        return stages;
    }
};

TEST_F(BossStageList, TabsShowTheirBossTypeInTableOrderOnReusedRows) {
    boss->OpenWindow();
    const std::vector<int> area = stagesOfType(0), kings = stagesOfType(1);
    // Two empty lists would compare equal and prove nothing, so both types must have stages.
    ASSERT_FALSE(area.empty());
    ASSERT_FALSE(kings.empty());
    EXPECT_EQ(shownStages(), area);
    // The row count is taken after the first fill and compared after two tab changes, so neither
    // tab may have added a row.
    const size_t built = boss->m_SlotList.size();
    boss->ClickBossKing();
    EXPECT_EQ(shownStages(), kings);
    boss->ClickAreaBoss();
    EXPECT_EQ(shownStages(), area);
    EXPECT_EQ(boss->m_SlotList.size(), built) << "no row is made while the pool has enough";
    // The boss king tab is chosen, the window closed and time allowed to pass; reopening must show
    // the same tab and not fall back to area bosses.
    boss->ClickBossKing();
    boss->CloseWindow();
    runFor(0.5);
    boss->OpenWindow();
    EXPECT_EQ(boss->m_BossStageType, 1);
    EXPECT_EQ(shownStages(), kings);
}

TEST_F(BossStageList, ARowShowsItsArtCostAndDrops) {
    // With stage 1 as the highest open stage, row 1 shows the normal background and row 2, which
    // is locked, the one ending in "_off".
    user->m_MaxClearBossStageIndex = 1;
    boss->OpenWindow();
    for (int index : {1, 2}) {
        SCOPED_TRACE(index);
        BossStageListSlot& slot = rowOf(index);
        const BossStageTable& bst = *slot.m_pBST;
        const std::string area = "stage" + bst.m_bgFileName;
        EXPECT_EQ(slot.m_BGSprite->spriteName(), index > 1 ? area + "_off" : area);
        EXPECT_EQ(slot.m_BossSprite->spriteName(), "bossstage" + bst.m_bgFileName);
        EXPECT_EQ(slot.m_NeedBPSprite->spriteName(),
                  "slot_on" + std::to_string(static_cast<int>(bst.m_NeedBP)));
        EXPECT_EQ(slot.m_NameLabel->text(), bst.m_Name[1]);
        // Only the number is looked for, because the label's other wording is not fixed by this
        // test.
        EXPECT_NE(slot.m_LevelLabel->text().find(std::to_string(bst.m_iBossLevel)), std::string::npos);
        EXPECT_EQ(slot.m_DropWeapon.m_Index, bst.m_iDropWeaponIndex);
        EXPECT_EQ(slot.m_DropItems[0].m_Index, bst.m_iDropItemIndex[0]);
        EXPECT_EQ(slot.m_DropItems[1].m_Index, bst.m_iDropItemIndex[1]);
    }
}

TEST_F(BossStageList, PressingARowRefusesLockedOrTooDearStagesAndElseOpensTheDetails) {
    struct Case {
        const char* what;
        int maxClear, bp, stage;
        int text;  // 0: the details open
    };
    const int need = tables->Find_BST_Table(3)->m_NeedBP;
    // A need above 1 makes need - 1 at least 1, so the "one short" case still has some BP and is
    // not merely the empty purse.
    ASSERT_GT(need, 1);
    // A stage is open when its index is not above the highest open one: stage 3 is locked at 2 and
    // open at 3. The numbers 143 and 155 tell the two refusals apart, and the locked case has BP
    // so that only the lock can explain it.
    const std::vector<Case> cases{
        {"locked, BP to spare", 2, 5, 3, 143},
        {"open, one BP short", 3, need - 1, 3, 155},
        {"open, exactly the BP it needs", 3, need, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases run on one fixture, so the profile and both windows are reset each time. The
        // current stage goes back to 0 so that a refused press can be seen to leave it alone.
        user->m_MaxClearBossStageIndex = c.maxClear;
        user->m_CurBP = c.bp;
        user->m_CurBossStageIndex = 0;
        info->CloseWindow();
        boss->CloseWindow();
        // The tab is chosen while the window is still closed, and the opening that follows has to
        // list that tab's stages, stage 3 among them.
        boss->ClickBossKing();
        boss->OpenWindow();
        // Messages from earlier cases stay in the queue, so the count before the press is the base
        // for comparison.
        const size_t before = queued();
        rowOf(c.stage).ClickBtn();
        if (c.text) {
            ASSERT_EQ(queued(), before + 1);
            EXPECT_EQ(lastQueued().WindowType, GameMessageType::NorMessage);
            EXPECT_EQ(lastQueued().exp, ErrorList::GetErrorText(c.text));
            EXPECT_FALSE(info->m_isVisible);
            EXPECT_EQ(user->m_CurBossStageIndex, 0);
        } else {
            EXPECT_EQ(queued(), before);
            EXPECT_TRUE(info->m_isVisible);
            EXPECT_EQ(info->m_pBST->m_Index, c.stage);
        }
        EXPECT_EQ(user->m_CurBP, c.bp) << "pressing a row never pays";
    }
}

// The current stage is stored when the details open, not when the player enters, and closing does
// not put the old value back.
TEST_F(BossStageList, DetailsKeepTheChosenStageEvenWhenClosedWithoutEntering) {
    BossStageTable* bst = tables->Find_BST_Table(4);
    info->OpenWindow(bst);
    EXPECT_EQ(user->m_CurBossStageIndex, 4);
    EXPECT_EQ(info->m_NameLabel->text(), bst->m_Name[1]);
    EXPECT_EQ(info->m_DropPointLabel->text(), "x" + std::to_string(static_cast<int>(bst->m_DropPoint)));
    EXPECT_EQ(info->m_NeedBPLabel->text(), "-" + std::to_string(static_cast<int>(bst->m_NeedBP)));
    info->CloseWindow();
    EXPECT_FALSE(info->m_MainPanel->activeSelf());
    EXPECT_EQ(user->m_CurBossStageIndex, 4);
}

TEST_F(BossStageList, DetailsShowOnlyTheBossOfTheLastStageOpened) {
    info->OpenWindow(tables->Find_BST_Table(0));
    info->OpenWindow(tables->Find_BST_Table(1));
    // The children are counted after a frame has passed, so the check is on the state that
    // remains, not on the moment of the second opening.
    step();
    ASSERT_EQ(info->m_ModelRoot->childCount(), 1u);
    auto* model = info->m_ModelRoot->child(0).getComponent<engine::Model>();
    ASSERT_NE(model, nullptr);
    EXPECT_FALSE(model->isPlaceholder());
    const PetTable* bossPet = tables->Find_PET_Table(tables->Find_BST_Table(1)->m_SpawnBossIndex);
    EXPECT_NE(bossPet->m_ModelingFileName.find(info->m_ModelRoot->child(0).name()), std::string::npos);
    expectQuietLog();
}

TEST_F(BossStageList, EnteringPaysTheBPClosesBothWindowsAndStartsTheSpecialBoss) {
    BossStageTable* bst = tables->Find_BST_Table(3);
    const int need = bst->m_NeedBP;
    user->m_MaxClearBossStageIndex = 3;
    // One BP more than needed is given, so the 1 left over shows that exactly the price was taken,
    // not the whole amount.
    user->m_CurBP = need + 1;
    boss->ClickBossKing();
    boss->OpenWindow();
    rowOf(3).ClickBtn();
    ASSERT_TRUE(info->m_isVisible);
    // Pressing the row only opened the details; the payment, the closing of both windows and the
    // change of stage type all follow from this one call.
    info->ClickEnter();
    EXPECT_EQ(user->m_CurBP, 1);
    EXPECT_FALSE(info->m_isVisible);
    EXPECT_FALSE(boss->m_isVisible);
    EXPECT_EQ(stage->m_StageType, StageType::SpecialBoss);
    EXPECT_EQ(user->m_CurBossStageIndex, 3);
}

TEST_F(BossStageList, EnteringWithTooLittleBPDoesNothing) {
    BossStageTable* bst = tables->Find_BST_Table(3);
    info->OpenWindow(bst);
    // The BP is lowered after the details are open, so the check made on pressing a row cannot
    // help: entering has to compare the BP again by itself. On refusal nothing is taken and the
    // details stay open.
    user->m_CurBP = bst->m_NeedBP - 1;  // spent elsewhere while the details were open
    info->ClickEnter();
    EXPECT_EQ(user->m_CurBP, bst->m_NeedBP - 1);
    EXPECT_TRUE(info->m_isVisible);
    EXPECT_EQ(stage->m_StageType, StageType::Normal);
}

// A null row must not be dereferenced. The call leaves the window closed and writes exactly one
// warning.
TEST_F(BossStageList, OpeningTheDetailsWithoutARowIsLoggedAndIgnored) {
    info->OpenWindow(nullptr);
    EXPECT_FALSE(info->m_isVisible);
    EXPECT_EQ(engine::Log::warningCount(), 1);
}

}  // namespace
