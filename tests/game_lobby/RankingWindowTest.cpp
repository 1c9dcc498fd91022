// The two ranking windows: their list and end-of-run replies, the own row, the rows as players wrote
// their nicknames, the lobby's level gates through a tap, and the start button.
#include <string>

#include "engine/ui/Label.h"
#include "game/battle/MyStat.h"
#include "game/core/LobbyManager.h"
#include "game/tables/LevelTable.h"
#include "tests/game_lobby/SocialTestFixture.h"

namespace {

using socialtest::SocialTest;

class RankingWindowTest : public SocialTest {
  protected:
    // Rank, nickname, value, reward: the expected lists in the tests follow this order.
    std::vector<std::string> RowTexts(const RankingRow& row) const {
        return {row.m_RankLabel->text(), row.m_NickNameLabel->text(), row.m_ValueLabel->text(),
                row.m_RewardLabel->text()};
    }
    // A template, because the two ranking windows are separate types that share the pool and row
    // members used here.
    template <class Window>
    std::vector<std::vector<std::string>> ShownRows(const Window& window) const {
        std::vector<std::vector<std::string>> rows;
        for (const auto* slot : window.m_Pool.UsedSlots()) rows.push_back(RowTexts(slot->m_Row));
        return rows;
    }
    // Sets the lowest experience of the level, so the user stands exactly on its threshold. The
    // ASSERT leaves just this helper; the calling test runs on after a failure.
    void SetLevel(int level) {
        const LevelTable* row = tables->Find_LVT_Table(level);
        ASSERT_NE(row, nullptr);
        user->m_CurExp = int64_t{row->m_iMinExp};
    }
};

// The first record is the own value`rank, then one id`nickname`value record follows for each
// player. Players carry no rank in the reply; it comes from their position, starting at 1. The own
// row takes its name from the user data and its reward from the own rank.
TEST_F(RankingWindowTest, AListReplyRanksByPositionAndRedrawsTheOwnRow) {
    user->m_NickName = "Rowan";
    EXPECT_EQ(ranking->RES_Ranking("1", "65.5`3&u1`하늘검객`38.25&u2`[FF0000]red[-]`61&u3`Rowan`65.500&"),
              "1");
    ASSERT_EQ(ranking->m_RankingList.size(), 3u);
    EXPECT_EQ(ranking->m_RankingList[2].m_Ranking, 3);
    EXPECT_EQ(ranking->m_RankingList[1].m_UserID, "u2");
    const std::vector<std::vector<std::string>> expected = {{"1", "하늘검객", "0:38.250", "170"},
                                                            {"2", "[FF0000]red[-]", "1:01.000", "120"},
                                                            {"3", "Rowan", "1:05.500", "100"}};
    EXPECT_EQ(ShownRows(*ranking), expected);
    const RankingRow& second = ranking->m_Pool.UsedSlots()[1]->m_Row;
    EXPECT_FALSE(second.m_NickNameLabel->markupEnabled()) << "a nickname is shown as written";
    EXPECT_EQ(RowTexts(ranking->m_MyRankingSlot->m_Row),
              (std::vector<std::string>{"3", "Rowan", "1:05.500", "100"}));

    // Only the own record: the list empties, the own row still follows.
    EXPECT_EQ(ranking2->RES_Ranking("1", "0`0&"), "1");
    EXPECT_TRUE(ranking2->m_RankingList.empty());
    EXPECT_TRUE(ranking2->m_Pool.UsedSlots().empty());
    // An own rank and value of 0 leave both texts empty, while the reward still shows 200, the
    // count for rank 0.
    EXPECT_EQ(RowTexts(ranking2->m_MyRankingSlot->m_Row), (std::vector<std::string>{"", "Rowan", "", "200"}));
    EXPECT_EQ(ranking2->RES_Ranking("1", "1234567`57&a`A`987654321&"), "1");
    EXPECT_EQ(ShownRows(*ranking2),
              (std::vector<std::vector<std::string>>{{"1", "A", "987,654,321", "170"}}));
    // Rank 57 lies outside the list of one player, so the own row is drawn from the own record and
    // not looked up in the list.
    EXPECT_EQ(RowTexts(ranking2->m_MyRankingSlot->m_Row),
              (std::vector<std::string>{"57", "Rowan", "1,234,567", "10"}));
}

// Two players and own rank 2 are shown first. Some bad replies name rank 1 instead, and others
// break off in the second player, so a reply stored before it was fully read would change the rank
// or the list size.
TEST_F(RankingWindowTest, RefusedBrokenAndOtherRepliesKeepWhatIsShown) {
    ASSERT_EQ(ranking->RES_Ranking("1", "40`2&a`A`12.5&b`B`40&"), "1");
    struct Case {
        const char* result;
        const char* body;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"0", "", {""}},                       // refused: an empty message box
        {"2", "9`1&", {}},                     // ignored
        {"7", "9`1&", {}},                     // ignored
        {"1", "", {}},                         // no own record
        {"1", "fast`2&", {}},                  // the own value is no number
        {"1", "40`2&a`A`12.5&b`B&", {}},       // a record cut short
        {"1", "40`2&a`A`12.5&b`B`soon&", {}},  // a value that is no number
    };
    for (const Case& c : cases) {
        messages->m_YesNoWindows.clear();
        ranking->RES_Ranking(c.result, c.body);
        EXPECT_EQ(MessageTexts(), c.messages) << c.result << " " << c.body;
        EXPECT_EQ(ranking->m_RankingList.size(), 2u) << c.body;
        EXPECT_EQ(ranking->m_iMyRanking, 2) << c.body;
    }
}

TEST_F(RankingWindowTest, TheEndOfARunStoresTheOwnRankAndOnlyTheTimeAttackOpensItsWindow) {
    // The value before any reply has arrived.
    EXPECT_EQ(ranking->m_iMyRanking, 999);
    // An end-of-run reply is `rank`value& with an empty first field, so rank and value are the
    // second and third fields.
    EXPECT_EQ(ranking->RES_EndInfinityDungeon("1", "`4`42.125&"), "1");
    EXPECT_EQ(ranking->m_iMyRanking, 4);
    EXPECT_FLOAT_EQ(ranking->m_iMyClearTime, 42.125f);
    EXPECT_TRUE(ranking->m_isVisible);

    EXPECT_EQ(ranking2->RES_EndInfinityDungeon2("1", "`12`5000&"), "1");
    EXPECT_EQ(ranking2->m_iMyRanking, 12);
    EXPECT_EQ(ranking2->m_iMyPoint, 5000);
    EXPECT_FALSE(ranking2->m_isVisible);
    // A rank that is not a number gives "0" and leaves the stored 12 untouched.
    EXPECT_EQ(ranking2->RES_EndInfinityDungeon2("1", "`x`5000&"), "0");
    EXPECT_EQ(ranking2->m_iMyRanking, 12);
}

// The presses come at 0.5, 2.0, 2.4, 2.6, 5.1 and 7.1 seconds. The one at 2.6 is accepted because
// 2.1 seconds have passed since 0.5, so refused presses don't restart the wait. The last, two
// seconds after 5.1, is still refused.
TEST_F(RankingWindowTest, TheRefreshButtonTakesOnePressEveryTwoSeconds) {
    struct Case {
        float gap;
        bool accepted;
    };
    RankingBoard& board = ranking->m_Board;
    EXPECT_TRUE(board.AcceptRefresh(0.5f)) << "the first press of the run";
    float now = 0.5f;
    for (const Case c : {Case{1.5f, false}, {0.4f, false}, {0.2f, true}, {2.5f, true}, {2.0f, false}}) {
        now += c.gap;
        EXPECT_EQ(board.AcceptRefresh(now), c.accepted) << "at " << now;
    }
}

TEST_F(RankingWindowTest, TheListChosenStaysBetweenOpeningsAndTheSeasonLabelCounts) {
    user->m_iWeekEndTime = 1766934000;
    // 3725 seconds before the end, which is 3600 + 2 * 60 + 5, shown as 1h 2m 5s.
    Main::m_ServerTime = 1766934000.0 - 3725;
    ranking->OpenWindow();
    EXPECT_EQ(ranking->m_Board.m_SeasonLeftTimeLabel->text(), "Season ends in 1h 2m 5s");
    ranking->ClickYesterdayRanking();
    ranking->CloseWindow();
    RunFor(1);
    ranking->OpenWindow();
    EXPECT_EQ(ranking->m_Board.m_iRankingType, RankingBoard::kYesterday);
    // The clock now stands one second after the end, so the end moves on a week and 604799 seconds
    // are left. The stored week end in the user data moves as well, not just the label.
    Main::m_ServerTime += 3726;  // past the week's end
    RunFor(1.1);
    EXPECT_EQ(ranking->m_Board.m_SeasonLeftTimeLabel->text(), "Season ends in 167h 59m 59s");
    EXPECT_EQ(user->m_iWeekEndTime, 1766934000 + 604800);
}

TEST_F(RankingWindowTest, TheLobbyOpensEachDungeonFromItsLevelAndStartEntersTheRun) {
    lobby->m_FirstOpen = false;
    lobby->OpenWindow();
    RunFor(0.5);
    struct Case {
        int level;
        const char* button;
        bool opensTimeAttack, opensInfinity;
    };
    // Each gate is tried one level below and exactly at its limit: 20 for the time attack, 30 for
    // the infinity dungeon.
    for (const Case c : {Case{19, "Boss2StageBtn", false, false},
                         {20, "Boss2StageBtn", true, false},
                         {29, "Boss3StageBtn", false, false},
                         {30, "Boss3StageBtn", false, true}}) {
        SetLevel(c.level);
        Tap(Find(c.button));
        EXPECT_EQ(ranking->m_isVisible, c.opensTimeAttack) << c.button << " at level " << c.level;
        EXPECT_EQ(ranking2->m_isVisible, c.opensInfinity) << c.button << " at level " << c.level;
        // A refused tap must give a message, either on screen or still waiting, and a successful
        // one must give none.
        EXPECT_EQ(messages->isShow || !messages->m_YesNoWindows.empty(),
                  !c.opensTimeAttack && !c.opensInfinity);
        // Dismisses the refusal, so that it neither covers the next button nor counts in the next
        // case.
        if (messages->isShow) messages->ClickNo();
        messages->m_YesNoWindows.clear();
        // Leaves the infinity window open, because the start button pressed below belongs to it.
        if (c.opensInfinity) break;
        ranking->CloseWindow();
        RunFor(0.5);
    }
    ranking2->ClickStartInfinityDungeon();
    EXPECT_FALSE(ranking2->m_isVisible);
    EXPECT_EQ(stage->m_StageType, StageType::RankingBoss2);
}

}  // namespace
