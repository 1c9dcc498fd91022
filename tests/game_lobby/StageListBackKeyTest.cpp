// The back key closes the stage, boss and story lists, the normal list first.
#include "game/core/BackKeyHandler.h"
#include "tests/game_lobby/StageListTestFixture.h"

namespace {

using stagelisttest::StageListTest;

class StageListBackKey : public StageListTest {};

TEST_F(StageListBackKey, ClosesOpenListsOneAtATimeInTheFixedOrder) {
    story->OpenWindow();
    boss->OpenWindow();
    normal->OpenWindow();
    EXPECT_EQ(BackKeyHandler::Handle(), "m_NormalStageListWindow");
    EXPECT_FALSE(normal->m_isVisible);
    EXPECT_TRUE(boss->m_isVisible);
    EXPECT_EQ(BackKeyHandler::Handle(), "m_BossStageListWindow");
    EXPECT_TRUE(story->m_isVisible);
    EXPECT_EQ(BackKeyHandler::Handle(), "m_StoryListWindow");
    EXPECT_FALSE(story->m_isVisible);
}

}  // namespace
