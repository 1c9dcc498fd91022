// The quest window: a step at a time, the badge that follows, quests that are never ready, and the
// rows as the player sees them.
#include <string>

#include "engine/ui/Label.h"
#include "game/tables/QuestTable.h"
#include "tests/game_lobby/SocialTestFixture.h"

namespace {

using socialtest::SocialTest;

// Sets all quest counters to zero, so that a badge count in a test comes from the quests that test
// has touched.
class QuestWindowTest : public SocialTest {
  protected:
    void SetUp() override {
        // The base must run first, because the loop below walks the tables it sets up.
        SocialTest::SetUp();
        for (const auto& quest : tables->m_QST) {
            // One value is the progress counted so far, the other the progress already paid out;
            // the difference between them decides how many steps are ready.
            quest->m_CurQuestValue = 0;
            quest->m_GetQuestValue = 0;
        }
    }
    QuestTable& Quest(int number) { return *tables->Find_QST_Table(number); }
    // Matches by the address of the quest and so relies on no row order. Returns null when no row
    // shows the quest.
    QuestListSlot* RowOf(int number) {
        for (QuestListSlot* row : quests->m_Pool.UsedSlots())
            if (row->m_pQST == &Quest(number)) return row;
        return nullptr;
    }
};

// 35 counted at 10 a step makes three ready steps, and the badge counts steps, not quests. Each
// press moves the paid value on by 10 and pays 7; the fourth finds 30 + 10 above 35 and pays
// nothing. The target shown is the paid value plus one step, hence 35/40 at the end.
TEST_F(QuestWindowTest, ACounterPastSeveralStepsPaysOneStepPerPress) {
    QuestTable& quest = Quest(2);
    quest.m_Value = 10;
    quest.m_Reward = 7;
    QuestWindow::AddQuestCnt(2, 35);
    lobby->OpenWindow();
    quests->OpenWindow();
    QuestListSlot* row = RowOf(2);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(lobby->m_LobbyCntLabel->text(), "3");
    EXPECT_EQ(row->m_DescLabel->text(), "Use skills (35/10)");
    const int64_t jewels = user->m_HaveJewel;
    struct Step {
        int got, badge;
        bool buttonAfter;
    };
    for (const Step s : {Step{10, 2, true}, {20, 1, true}, {30, 0, false}, {30, 0, false}}) {
        row->ClickGetRewardBtn();
        EXPECT_EQ(quest.m_GetQuestValue.get(), s.got);
        EXPECT_EQ(row->m_GetBtnObj->activeSelf(), s.buttonAfter) << s.got;
        EXPECT_EQ(LobbyWindow::CountReadyQuests(), s.badge);
    }
    EXPECT_EQ(user->m_HaveJewel - jewels, 21) << "three steps of 7";
    EXPECT_EQ(row->m_DescLabel->text(), "Use skills (35/40)");
    EXPECT_FALSE(lobby->m_LobbyCntObj->activeSelf());
}

// A bare comparison of progress with paid plus step would call these ready, as 50 >= 5 + 0 and 50
// >= 5 - 1, and a division by a step of 0 has no result. The step itself has to be checked first.
TEST_F(QuestWindowTest, AStepOfZeroOrBelowIsNeverReadyAndPaysNothing) {
    for (int step : {0, -1}) {
        QuestTable& quest = Quest(0);
        quest.m_Value = step;
        quest.m_CurQuestValue = 50;
        quest.m_GetQuestValue = 5;
        EXPECT_FALSE(QuestWindow::IsClaimable(quest)) << step;
        EXPECT_EQ(QuestWindow::ReadySteps(quest), 0) << step;
        const int64_t jewels = user->m_HaveJewel;
        quests->OpenWindow();
        RowOf(0)->ClickGetRewardBtn();
        RowOf(0)->ClickGetRewardBtn();
        EXPECT_EQ(user->m_HaveJewel, jewels) << step;
        EXPECT_EQ(quest.m_GetQuestValue.get(), 5) << step;
        EXPECT_FALSE(RowOf(0)->m_GetBtnObj->activeSelf()) << step;
    }
}

// UpdateQuest keeps the larger value, so 9 after 12 changes nothing, while AddQuestCnt adds to the
// counter.
TEST_F(QuestWindowTest, EveryQuestHasItsRowAndTheCountersKeepTheirRules) {
    quests->OpenWindow();
    EXPECT_EQ(quests->m_Pool.UsedSlots().size(), tables->m_QST.size());
    QuestWindow::UpdateQuest(3, 12);
    QuestWindow::UpdateQuest(3, 9);
    EXPECT_EQ(Quest(3).m_CurQuestValue.get(), 12) << "a maximum never goes down";
    QuestWindow::AddQuestCnt(12, 5000);
    EXPECT_EQ(Quest(12).m_CurQuestValue.get(), 5000) << "a pack's jewels at once";
    QuestWindow::AddQuestCnt(99, 1);  // no such quest: nothing happens
    quests->OpenWindow();             // no guard: opening again refills
    EXPECT_EQ(RowOf(3)->m_CurValueLabel->text(), "12");
}

TEST_F(QuestWindowTest, ATapOnTheLobbyButtonOpensTheQuestsWithTheJewels) {
    lobby->m_FirstOpen = false;
    lobby->OpenWindow();
    RunFor(0.5);
    Tap(Find("QuestBtn"));
    EXPECT_TRUE(quests->m_isVisible);
    EXPECT_TRUE(Main::m_JewelWindow->m_isVisible);
    // The jewel window is closed by the quest window and not by a call of its own.
    quests->CloseWindow();
    EXPECT_FALSE(Main::m_JewelWindow->m_isVisible);
}

}  // namespace
