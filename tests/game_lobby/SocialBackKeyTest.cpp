// The back key closes the ranking windows, the mail box and the quests one at a time, in the fixed
// order of the rules.
#include "game/core/BackKeyHandler.h"
#include "tests/game_lobby/SocialTestFixture.h"

namespace {

using socialtest::SocialTest;

TEST_F(SocialTest, TheBackKeyClosesTheSocialWindowsInTheFixedOrder) {
    quests->OpenWindow();
    mailBox->OpenWindow();
    ranking2->OpenWindow();
    ranking->OpenWindow();
    for (const char* slot : {"m_InfinityDungeonRankingWindow", "m_InfinityDungeon2RankingWindow",
                             "m_MailBoxWindow", "m_QuestWindow"})
        EXPECT_EQ(BackKeyHandler::Handle(), slot);
    EXPECT_FALSE(ranking->m_isVisible || ranking2->m_isVisible || mailBox->m_isVisible ||
                 quests->m_isVisible);
    EXPECT_EQ(BackKeyHandler::Handle(), "");
}

}  // namespace
