// The mail box: what each kind of mail pays, which mails a claim names, the claim replies (cut short,
// repeated, of unknown kinds) and the rows a reused row pool shows.
#include <string>
#include <vector>

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/lobby/MailReward.h"
#include "game/tables/ItemTable.h"
#include "tests/game_lobby/SocialTestFixture.h"

namespace {

using socialtest::SocialTest;

// Builds one mail for the list. The parameters run index, value, temp, while the aggregate takes
// temp, value, index; all three are int32_t, so a swapped pair would still compile. The index also
// ends up in the message text, as in "message 32", and temp is what a Time Attack row shows as the
// rank.
MailBoxData Mail(const char* kind, int32_t index, int32_t value = 10, int32_t temp = 3) {
    return {
        "Ranking", "me", "2026-12-24 00:01", kind, temp, value, index, "message " + std::to_string(index)};
}

class MailBoxTest : public SocialTest {
  protected:
    // Reads the live count from the item table. The result of Find_ITM_Table is dereferenced
    // directly, so slot must name an existing item.
    int32_t Items(int slot) const { return tables->Find_ITM_Table(slot)->m_CurCnt; }
    int64_t Jewels() const { return user->m_HaveJewel; }
};

// Weapon cards are counted in item 7, pet cards in item 0 and jewels on the user. Each case checks
// all three, so a reward that lands in the wrong place fails as well as one that is missing.
TEST_F(MailBoxTest, EachKindPaysItsRewardAndPlainMailsPayNothing) {
    struct Case {
        const char* kind;
        int weaponCards, petCards;
        int64_t jewels;
        bool paid;
    };
    const Case cases[] = {
        {"TimeAttackReward", 120, 0, 0, true},
        {"InfinityReward", 0, 120, 0, true},
        {"RecomFriend", 0, 0, 120, true},
        {"EventReward", 0, 0, 120, true},
        {"Mail", 0, 0, 0, false},
        {"Gift", 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        // The balances carry over from case to case on the same fixture, so each reward is
        // measured as a difference from here.
        const int32_t weapon = Items(7), pet = Items(0);
        const int64_t jewels = Jewels();
        mailBox->SetMailList({Mail(c.kind, 501, 120)});
        // RemoveMail returns the number of mails it paid: 1 for a paid kind, 0 for a plain one
        // even though its index is in the list.
        EXPECT_EQ(mailBox->RemoveMail("501"), c.paid ? 1 : 0) << c.kind;
        EXPECT_EQ(Items(7) - weapon, c.weaponCards) << c.kind;
        EXPECT_EQ(Items(0) - pet, c.petCards) << c.kind;
        EXPECT_EQ(Jewels() - jewels, c.jewels) << c.kind;
        EXPECT_EQ(mailBox->m_MailList.empty(), c.paid) << c.kind << ": only a paid mail leaves the list";
    }
}

TEST_F(MailBoxTest, ClaimAllNamesThePaidKindsInListOrderWithoutSeparatorsAtTheEnds) {
    struct Case {
        std::vector<MailBoxData> mails;
        std::string list;
    };
    // A plain mail stands last in the first case and first in the second. A separator written for
    // each mail instead of each listed index would show up as "11,12,13," or ",11,12,13".
    const Case cases[] = {
        {{Mail("EventReward", 11), Mail("TimeAttackReward", 12), Mail("RecomFriend", 13), Mail("Mail", 14)},
         "11,12,13"},
        {{Mail("Mail", 14), Mail("EventReward", 11), Mail("TimeAttackReward", 12),
          Mail("InfinityReward", 13)},
         "11,12,13"},
        {{Mail("Mail", 14), Mail("Gift", 15)}, ""},
        {{}, ""},
    };
    for (const Case& c : cases) {
        mailBox->SetMailList(c.mails);
        EXPECT_EQ(mailBox->GetMailUniqueIndexArrayString(), c.list);
    }
}

// A reply body holds records of the form count`index,index&. The amounts come from the mails, not
// from the reply: 21 is worth 100 and 22 is worth 50, so granting both pays 150 and leaves just
// mail 23.
TEST_F(MailBoxTest, AGrantedIndexPaysOnceAndBrokenRepliesPayNothing) {
    const std::vector<MailBoxData> mails = {Mail("EventReward", 21, 100), Mail("RecomFriend", 22, 50),
                                            Mail("Gift", 23, 70)};
    struct Case {
        const char* result;
        const char* body;
        int64_t jewels;
        size_t left;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"1", "3`21,22,21&", 150, 1, {}},  // a repeated index finds nothing the second time
        {"1", "1`22&1`22&", 50, 2, {}},    // two records naming the same mail
        {"1", "2`21,99&", 100, 2, {}},     // an index the list does not hold is skipped
        {"1", "1`23&", 0, 3, {}},          // granted, but of a kind the game does not pay: it stays
        {"1", "", 0, 3, {}},               // nothing granted
        {"1", "2`21,22", 0, 3, {}},        // cut short: no record end
        {"1", "2`21&2`22,", 0, 3, {}},     // cut short: the record read names fewer than its count
        {"1", "3`21,22&", 0, 3, {}},       // a count that does not match the indexes
        {"1", "1`21x&", 0, 3, {}},         // not a number
        {"1", "1&", 0, 3, {}},             // no index field
        {"0", "", 0, 3, {""}},             // refused: an empty message box
        {"5", "1`21&", 0, 3, {}},          // ignored
    };
    for (const Case& c : cases) {
        // Restores all three mails, since the case before may have removed some.
        mailBox->SetMailList(mails);
        // A refused reply leaves a message box behind; without this it would be counted against
        // the next case.
        messages->m_YesNoWindows.clear();
        const int64_t before = Jewels();
        mailBox->RES_GetMailBoxReward(c.result, c.body);
        EXPECT_EQ(Jewels() - before, c.jewels) << c.result << " " << c.body;
        EXPECT_EQ(mailBox->m_MailList.size(), c.left) << c.body;
        EXPECT_EQ(MessageTexts(), c.messages) << c.body;
    }
}

// The first mail fills the icon, amount and claim button. The second is a plain mail that needs
// none of them, so whatever the refill doesn't reset would still be visible.
TEST_F(MailBoxTest, AReusedRowShowsNothingOfTheMailItShowedBefore) {
    mailBox->SetMailList({Mail("TimeAttackReward", 31, 1000, 3)});
    MailBoxListSlot* row = mailBox->m_Pool.UsedSlots().at(0);
    EXPECT_EQ(row->m_TextLabel->text(), "Time Attack reward: rank 3");
    EXPECT_EQ(row->m_IconSprite->spriteName(), "item_24");
    EXPECT_EQ(row->m_ValueLabel->text(), "x1,000");
    EXPECT_TRUE(row->m_GetBtnObj->activeSelf());

    mailBox->SetMailList({Mail("Mail", 32)});
    // An ASSERT, because the checks below read the old pointer and say nothing about reuse if the
    // pool handed out another row.
    ASSERT_EQ(mailBox->m_Pool.UsedSlots().at(0), row) << "the row is reused";
    EXPECT_EQ(row->m_TextLabel->text(), "message 32");
    EXPECT_FALSE(row->m_TextLabel->markupEnabled());
    EXPECT_NE(row->m_IconSprite->spriteName(), "item_24");
    EXPECT_FALSE(row->m_GetBtnObj->activeSelf()) << "a plain mail cannot be claimed";
    EXPECT_FALSE(row->m_RewardRoot->activeSelf());
}

TEST_F(MailBoxTest, TheLobbyBadgeCountsTheMailBoxList) {
    lobby->m_FirstOpen = false;
    lobby->OpenWindow();
    // One of the three is a plain mail and the badge still shows 3, so it counts mails in the list
    // and not claimable ones. Claiming 41 and 43 leaves mail 42 and a badge of 1.
    mailBox->SetMailList({Mail("EventReward", 41), Mail("Mail", 42), Mail("RecomFriend", 43)});
    EXPECT_TRUE(lobby->m_LobbyNoticeCntLabelRoot->activeSelf());
    EXPECT_EQ(lobby->m_LobbyNoticeCntLabel->text(), "3");
    mailBox->RES_GetMailBoxReward("1", "2`41,43&");
    EXPECT_EQ(lobby->m_LobbyNoticeCntLabel->text(), "1");
    mailBox->SetMailList({});
    EXPECT_FALSE(lobby->m_LobbyNoticeCntLabelRoot->activeSelf());
    EXPECT_TRUE(mailBox->m_EmptyNote->activeSelf());
}

TEST_F(MailBoxTest, ATapOnTheLobbyButtonOpensTheMailBox) {
    lobby->m_FirstOpen = false;
    lobby->OpenWindow();
    RunFor(0.5);
    // Goes through the button found by name and not through OpenWindow, so the button's connection
    // to the mail box is tested too.
    Tap(Find("MailBtn"));
    EXPECT_TRUE(mailBox->m_isVisible);
}

}  // namespace
