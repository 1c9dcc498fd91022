// The story list: which stages it shows, their labels, and replaying a reached stage's dialogue.
#include <string>
#include <vector>

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/lobby/StoryListSlot.h"
#include "game/tables/StageTable.h"
#include "tests/game_lobby/StageListTestFixture.h"

namespace {

using stagelisttest::StageListTest;

class StoryList : public StageListTest {
  protected:
    // Looks a row up by the stage's table index and not by its place in the list, since stages
    // without a dialogue have no row and the two can drift apart. Returns null when the stage has
    // no row.
    StoryListSlot* rowOf(int stageIndex) {
        for (StoryListSlot* slot : story->m_Pool.UsedSlots())
            if (slot->m_pSST->m_Index == stageIndex) return slot;
        return nullptr;
    }
};

TEST_F(StoryList, ShowsEveryStageWithADialogueInTableOrderWhateverTheTab) {
    std::vector<int> expected;
    // The expected list comes from the table itself: a stage counts as having a story when its
    // first language text is not empty, and empty table entries are skipped.
    for (const auto& sst : tables->m_SST)
        if (sst && !sst->Talk[0].empty()) expected.push_back(sst->m_Index);
    ASSERT_FALSE(expected.empty());
    ASSERT_LT(expected.size(), tables->m_SST.size()) << "the shipped stages include some without a story";
    // Both tabs must show the same full list; only m_BossStageType tells them apart.
    for (int tab : {0, 1}) {
        if (tab == 0)
            story->ClickAreaBoss();
        else
            story->ClickBossKing();
        EXPECT_EQ(story->m_BossStageType, tab);
        std::vector<int> shown;
        for (StoryListSlot* slot : story->m_Pool.UsedSlots()) shown.push_back(slot->m_pSST->m_Index);
        EXPECT_EQ(shown, expected);
    }
}

TEST_F(StoryList, LabelsCountFromOneAndBackgroundsRepeatEveryFifteenStages) {
    struct Case {
        int stage;
        const char* label;
        int background;
    };
    // Reaches up to stage 30, the highest one tested, so that no row in the cases is locked and
    // each click starts its dialogue.
    setProgress(30, 0);
    story->OpenWindow();
    for (const Case& c : std::vector<Case>{{0, "1. Mossgrove Meadow", 1},
                                           {14, "15. Dawnstar Sanctum", 15},
                                           {15, "16. Mossgrove Meadow (Hard)", 1},
                                           {30, "31. Mossgrove Meadow (Hell)", 1}}) {
        // Stage indexes start at 0, so index 14 is labelled 15. The background is the index modulo
        // 15, plus 1: 14 gives 15, while 15 and 30 both start over at 1.
        SCOPED_TRACE(c.stage);
        StoryListSlot* slot = rowOf(c.stage);
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->m_NameLabel->text(), c.label);
        EXPECT_EQ(slot->m_BGSprite->spriteName(), "stage" + slot->m_pSST->m_bgFileName);
        slot->ClickBtn();
        EXPECT_TRUE(talk->m_isVisible);
        EXPECT_EQ(talk->m_BgIndex, c.background);
        EXPECT_EQ(talk->m_CurTalkList, slot->m_pSST->Talk[1]) << "the dialogue in the selected language";
        // Hidden by hand so that the visibility check in the next round can only pass through that
        // round's own click.
        talk->m_isVisible = false;
    }
}

TEST_F(StoryList, AStageNotReachedIsGreyedAndRefuses) {
    // Stage 3 is the last one reached, which makes 4 the first locked row and 3 the edge that must
    // still be open.
    setProgress(3, 3);
    story->OpenWindow();
    StoryListSlot* locked = rowOf(4);
    ASSERT_NE(locked, nullptr);
    EXPECT_EQ(locked->m_BGSprite->spriteName(), "stage" + locked->m_pSST->m_bgFileName + "_off");
    locked->ClickBtn();
    EXPECT_FALSE(talk->m_isVisible);
    // No frame has run since the click, so the refusal is still waiting in the queue and
    // lastQueued can read it.
    ASSERT_EQ(queued(), 1u);
    EXPECT_EQ(lastQueued().exp, ErrorList::GetErrorText(143));
    EXPECT_EQ(rowOf(3)->m_BGSprite->spriteName(), "stage" + rowOf(3)->m_pSST->m_bgFileName);
}

}  // namespace
