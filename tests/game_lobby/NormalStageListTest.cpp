// The normal stage list: which rows are open, current, cleared and locked, the difficulty tabs, and
// choosing the current stage through the confirmation box.
#include <string>
#include <vector>

#include "engine/ui/Sprite.h"
#include "game/lobby/NormalStageListSlot.h"
#include "game/tables/StageTable.h"
#include "game/ui/PanelShowManager_Scale.h"
#include "tests/game_lobby/StageListTestFixture.h"

namespace {

using stagelisttest::StageListTest;

class NormalStageList : public StageListTest {
  protected:
    // Uses at(), so a missing row throws and fails the test instead of reading past the end. Row i
    // is taken to show stage i of the chosen tab, which the tests check where it matters.
    NormalStageListSlot& row(int i) { return *normal->m_Pool.UsedSlots().at(static_cast<size_t>(i)); }
    static std::string banner(const NormalStageListSlot& slot) { return slot.m_BGSprite->spriteName(); }
};

// With highest 5 and current 3, rows 0 to 5 are open, rows 0 to 4 carry the clear marker and row 3
// is the current one. With highest 2 and current 6, row 6 gets the full banner and its drop pets
// although it isn't open.
TEST_F(NormalStageList, EveryRowFollowsTheHighestAndTheCurrentStage) {
    struct Case {
        int maxClear, current;
    };
    // A fresh profile; a current stage below the highest reached; a current stage beyond it.
    for (const Case& c : std::vector<Case>{{0, 0}, {5, 3}, {2, 6}}) {
        SCOPED_TRACE("max " + std::to_string(c.maxClear) + " current " + std::to_string(c.current));
        setProgress(c.maxClear, c.current);
        // Opening a list that is already open does nothing, so it has to be closed first for the
        // new progress to reach the rows.
        normal->CloseWindow();
        normal->OpenWindow();
        ASSERT_EQ(normal->m_Pool.UsedSlots().size(), 15u);
        for (int i = 0; i < 15; ++i) {
            SCOPED_TRACE(i);
            NormalStageListSlot& slot = row(i);
            ASSERT_EQ(slot.m_pSST->m_Index, i);
            const bool open = i <= c.maxClear, current = i == c.current;
            const std::string art = "stage" + slot.m_pSST->m_bgFileName;
            EXPECT_EQ(banner(slot), open || current ? art : art + "_off");
            // True for the highest stage reached as well, although that row doesn't get the clear
            // marker checked below.
            EXPECT_EQ(slot.m_isClear, open);
            EXPECT_EQ(slot.m_CurStageMarker->activeSelf(), current);
            EXPECT_EQ(slot.m_ClearMarker->activeSelf(), i < c.maxClear);
            EXPECT_EQ(slot.m_DropPetRoot->activeSelf(), open || current);
            for (int k = 0; k < NormalStageListSlot::kDropPetCount; ++k)
                EXPECT_EQ(slot.m_DropPetCards[k].m_Index, slot.m_pSST->m_DropPetCardList[k]);
        }
    }
}

TEST_F(NormalStageList, PressingAnOpenRowAsksToMoveThereAndALockedRowRefuses) {
    setProgress(0, 0);
    normal->OpenWindow();
    row(0).ClickBtn();
    // An ASSERT, because the checks that follow read the last queued message and need one to
    // exist.
    ASSERT_EQ(queued(), 1u);
    EXPECT_EQ(lastQueued().WindowType, GameMessageType::ResetStageIndex);
    EXPECT_EQ(lastQueued().exp, ErrorList::GetErrorText(102));
    // If the text were missing from the table, both sides of the comparison above could be empty
    // and still match.
    EXPECT_FALSE(lastQueued().exp.empty());
    // The stage number travels inside the message, so the answer knows which stage was asked
    // about.
    EXPECT_EQ(lastQueued().m_TempIndex0, 0);
    for (int i : {1, 7, 14}) {
        row(i).ClickBtn();
        EXPECT_EQ(lastQueued().WindowType, GameMessageType::NorMessage);
        EXPECT_EQ(lastQueued().exp, ErrorList::GetErrorText(119));
    }
    EXPECT_EQ(user->m_CurStageIndex, 0) << "asking changes nothing";
}

TEST_F(NormalStageList, ConfirmingAStageResetsItsSubStageAndRefillsTheList) {
    struct Case {
        const char* what;
        int chosen;
    };
    for (const Case& c : std::vector<Case>{
             {"the current stage again", 3}, {"an earlier stage", 1}, {"the highest stage reached", 5}}) {
        SCOPED_TRACE(c.what);
        // The confirmation of the previous case moved the current stage, so the progress is set
        // again for each case.
        setProgress(5, 3);
        // Starts away from 0, so that the 0 expected below can only come from a reset.
        user->m_CurSubStageIndex = 2;
        normal->CloseWindow();
        normal->OpenWindow();
        row(c.chosen).ClickBtn();
        answerYes();
        EXPECT_EQ(user->m_CurStageIndex, c.chosen);
        EXPECT_EQ(user->m_CurSubStageIndex, 0);
        EXPECT_EQ(stage->m_StageType, StageType::Normal) << "no battle starts";
        // The window isn't reopened after the answer, so the marker moves only if the confirmation
        // refills the open list.
        for (int i = 0; i < 15; ++i) EXPECT_EQ(row(i).m_CurStageMarker->activeSelf(), i == c.chosen) << i;
        runFor(0.5);
    }
}

TEST_F(NormalStageList, DifficultyTabsShowTheirFifteenStagesAndSurviveReopening) {
    struct Case {
        // A plain function pointer is enough, since the lambdas below capture nothing.
        void (*press)(NormalStageListWindow&);
        int first;
    };
    setProgress(20, 20);
    normal->OpenWindow();
    // A copy, not a reference; a reference would be compared with itself and hide a rebuilt list.
    const std::vector<NormalStageListSlot*> rows = normal->m_SlotList;
    const std::vector<Case> cases{{[](NormalStageListWindow& w) { w.ClickHard(); }, 15},
                                  {[](NormalStageListWindow& w) { w.ClickHell(); }, 30},
                                  {[](NormalStageListWindow& w) { w.ClickNormal(); }, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        c.press(*normal);
        EXPECT_EQ(normal->m_DiffListOffset, c.first);
        ASSERT_EQ(normal->m_Pool.UsedSlots().size(), 15u);
        // Compares addresses: a row points to the stage table's own entry. Normal covers stages 0
        // to 14, Hard 15 to 29 and Hell 30 to 44.
        for (int i = 0; i < 15; ++i) EXPECT_EQ(row(i).m_pSST, tables->Find_SST_Table(c.first + i));
        EXPECT_EQ(normal->m_SlotList, rows) << "the same fifteen rows are reused";
    }
    normal->ClickHell();
    normal->CloseWindow();
    runFor(0.5);
    normal->OpenWindow();
    EXPECT_EQ(normal->m_DiffListOffset, 30);
    EXPECT_EQ(row(0).m_pSST->m_Index, 30);
    expectQuietLog();
}

TEST_F(NormalStageList, ATabHidesTheLockPanel) {
    normal->OpenWindow();
    // Switched on by hand, so the test doesn't depend on what would normally show the panel.
    normal->m_LockPanel->gameObject().setActive(true);
    normal->ClickHard();
    runFor(0.5);
    EXPECT_FALSE(normal->m_LockPanel->gameObject().activeSelf());
}

// The visible flag drops as soon as CloseWindow is called, but the panel object stays active until
// the slide has ended, so it is checked 0.6 seconds later.
TEST_F(NormalStageList, OpeningAnOpenListDoesNothingAndClosingSlidesItAway) {
    normal->OpenWindow();
    runFor(0.5);
    normal->ClickHard();
    normal->OpenWindow();
    EXPECT_EQ(normal->m_DiffListOffset, 15);
    EXPECT_TRUE(normal->m_MainPanel->activeSelf());
    normal->CloseWindow();
    EXPECT_FALSE(normal->m_isVisible);
    runFor(0.6);
    EXPECT_FALSE(normal->m_MainPanel->activeSelf());
}

// Filling the list sets the countdown and the refresh ends it at the parked value. A countdown
// that started over would still be pending here.
TEST_F(NormalStageList, TheScrollViewIsRefreshedOnceAfterAFill) {
    normal->OpenWindow();
    EXPECT_TRUE(normal->m_ScrollRefresh.IsPending());
    runFor(0.2);
    EXPECT_FALSE(normal->m_ScrollRefresh.IsPending());
    EXPECT_FLOAT_EQ(normal->m_ScrollRefresh.m_UpdateInvenLefeTime, ListScrollRefresh::kParked);
}

}  // namespace
