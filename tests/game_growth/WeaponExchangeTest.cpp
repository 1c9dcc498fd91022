// The weapon exchange: the price of each grade in change cards, what a purchase adds and takes, and a
// purchase the cards do not cover.
#include "WeaponTestFixture.h"
#include "engine/ui/Label.h"
#include "game/growth/ChangeWeaponSlot.h"
#include "game/tables/QuestCounter.h"
#include "game/tables/QuestTable.h"

namespace {

using growthtest::GrowthFixture;

// Each grade from 1 to 5 doubles the price of the one before, starting at 10 cards: grade 4 is 10
// x 2 x 2 x 2 = 80. Grades 0 and 6 lie just outside both ends and must give no value at all, not a
// price of zero.
TEST(WeaponExchangePrice, TheGradeLadderAndNoPriceOutsideIt) {
    const struct {
        int grade;
        std::optional<int> cost;
    } cases[] = {{0, std::nullopt}, {1, 10}, {2, 20}, {3, 40}, {4, 80}, {5, 160}, {6, std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(ChangeWeaponSlot::CostOfGrade(c.grade), c.cost) << "grade " << c.grade;
}

struct BuyCase {
    const char* name;
    int kind;
    int cards;
    bool bought;
    int cardsAfter;
};

class WeaponExchange : public GrowthFixture, public ::testing::WithParamInterface<BuyCase> {
  protected:
    // The test reads the purchase counter by position in m_QST, so rows are pushed from 0 up to
    // and including kWeaponBought, each with its index equal to its position. Stopping one earlier
    // would leave that lookup past the end.
    WeaponExchange() {
        for (int i = 0; i <= QuestCounter::kWeaponBought; ++i) {
            auto row = std::make_unique<QuestTable>();
            row->m_Index = i;
            tables->m_QST.push_back(std::move(row));
        }
    }
    // Finds the offer by the weapon table row it shows, not by its place in the list, and passes
    // over slots that hold no row. The result is null when no offer matches, which the caller
    // asserts on before it clicks.
    ChangeWeaponSlot* RowOfKind(int kind) {
        for (ChangeWeaponSlot* row : exchange->m_Pool.UsedSlots())
            if (row->m_pWPT && row->m_pWPT->index == kind) return row;
        return nullptr;
    }
};

TEST_P(WeaponExchange, BuysWhenTheCardsCoverThePrice) {
    const BuyCase& c = GetParam();
    AddWeapon(growthtest::kFireGrade1);
    // The cards are set before the window opens, because the label is checked straight after
    // opening and must already show this amount.
    Item(ChangeWeaponSlot::kChangeCardItem) = c.cards;
    exchange->OpenWindow();
    EXPECT_EQ(exchange->m_Pool.UsedSlots().size(), tables->m_WPT.size()) << "one offer per weapon kind";
    EXPECT_EQ(exchange->m_LeftCardCntLabel->text(), "cards: " + std::to_string(c.cards));
    ChangeWeaponSlot* row = RowOfKind(c.kind);
    ASSERT_NE(row, nullptr);
    Click(*row->m_BuyButton);

    EXPECT_EQ(Item(ChangeWeaponSlot::kChangeCardItem), c.cardsAfter);
    EXPECT_EQ(exchange->m_LeftCardCntLabel->text(), "cards: " + std::to_string(c.cardsAfter));
    const int quest = tables->m_QST[QuestCounter::kWeaponBought]->m_CurQuestValue;
    if (c.bought) {
        // One weapon came from AddWeapon and one from the purchase, so the new one is at the back
        // and carries the next id, 2.
        ASSERT_EQ(user->m_WeaponInven.size(), 2u);
        EXPECT_EQ(user->m_WeaponInven.back()->m_WPTIndex, c.kind) << "added at the end";
        EXPECT_EQ(user->m_WeaponInven.back()->m_id, 2);
        EXPECT_EQ(quest, 1);
        EXPECT_TRUE(row->m_GetEffect->activeSelf());
        EXPECT_TRUE(QueuedTexts().empty());
    } else {
        EXPECT_EQ(user->m_WeaponInven.size(), 1u);
        EXPECT_EQ(quest, 0);
        EXPECT_EQ(QueuedTexts(), std::vector<std::string>{"not enough cards"});
    }
}

// Grade 3 costs 40, so 40 cards leave 0 while 39 are refused and stay 39. Grade 1 costs 10, so 55
// leave 45.
INSTANTIATE_TEST_SUITE_P(
    Cards, WeaponExchange,
    ::testing::Values(BuyCase{"GradeThreeWithExactlyItsPrice", growthtest::kDarkGrade3, 40, true, 0},
                      BuyCase{"GradeThreeOneCardShort", growthtest::kDarkGrade3, 39, false, 39},
                      BuyCase{"GradeOneFromMany", growthtest::kFireGrade1, 55, true, 45},
                      BuyCase{"GradeFiveWithNoCards", growthtest::kWindGrade5, 0, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
