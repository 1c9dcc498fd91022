// The destroy confirmation: the yields' ranges by upgrades done (seeded), the one-second dismantling
// and what it credits, and a window closed or reopened during it.
#include "WeaponTestFixture.h"
#include "engine/ui/Label.h"
#include "game/battle/BattleRandom.h"
#include "game/growth/ItemListSlot.h"
#include "game/growth/WeaponMaterials.h"
#include "game/growth/WeaponSettingSlot.h"

namespace {

using growthtest::GrowthFixture;
using namespace growthtest;

// The limits are inclusive, for the first material and for the element's material.
struct YieldCase {
    int upgrades;
    int firstMin, firstMax;
    int elementMin, elementMax;
};

// The roll is tested without windows or tables, so the growth fixture is not needed.
class DestroyYield : public ::testing::TestWithParam<YieldCase> {};

// For k = 1 ... u + 1: 8k to 16k - 1 and 4k to 8k - 1, summed; both ends are reached.
TEST_P(DestroyYield, StaysWithinItsRangeAndReachesBothEnds) {
    const YieldCase& c = GetParam();
    // A fixed seed for each case makes every run draw the same yields, so a failure can be
    // repeated.
    BattleRandom::Seed(1234 + static_cast<uint64_t>(c.upgrades));
    // The lows start far above the expected yields and the highs at 0, so the first draw replaces
    // them all.
    int lowFirst = 1 << 30, highFirst = 0, lowElement = 1 << 30, highElement = 0;
    for (int draw = 0; draw < 20000; ++draw) {
        const WeaponMaterials::Pair yield = WeaponMaterials::RollDestroyYield(c.upgrades);
        lowFirst = std::min(lowFirst, yield[0]);
        highFirst = std::max(highFirst, yield[0]);
        lowElement = std::min(lowElement, yield[1]);
        highElement = std::max(highElement, yield[1]);
    }
    EXPECT_GE(lowFirst, c.firstMin);
    EXPECT_LE(highFirst, c.firstMax);
    EXPECT_GE(lowElement, c.elementMin);
    EXPECT_LE(highElement, c.elementMax);
    // Without upgrades each material is a single roll, of 8 and of 4 possible values, so 20000
    // draws find both ends. With five upgrades an end needs all six rolls at their extreme
    // together, which is too rare to demand.
    if (c.upgrades == 0) {
        EXPECT_EQ(lowFirst, c.firstMin);
        EXPECT_EQ(highFirst, c.firstMax);
        EXPECT_EQ(lowElement, c.elementMin);
        EXPECT_EQ(highElement, c.elementMax);
    }
}

// For one upgrade the first material sums 8 to 15 and 16 to 31, which gives 24 to 46, and the
// element's sums 4 to 7 and 8 to 15, which gives 12 to 22.
INSTANTIATE_TEST_SUITE_P(Upgrades, DestroyYield,
                         ::testing::Values(YieldCase{0, 8, 15, 4, 7}, YieldCase{1, 24, 46, 12, 22},
                                           YieldCase{2, 48, 93, 24, 45}, YieldCase{5, 168, 330, 84, 162}));

class WeaponDestroy : public GrowthFixture {
  protected:
    // Goes through the list as a player would, and finds the row by the weapon object itself, so
    // two weapons of one kind are not confused. A weapon that is not listed opens nothing.
    void Confirm(const std::shared_ptr<WeaponData>& weapon) {
        destroyList->OpenWindow();
        for (WeaponInvenSlot* row : destroyList->m_Pool.UsedSlots())
            if (row->m_pWeaponData == weapon) Click(row->gameObject());
    }
};

TEST_F(WeaponDestroy, ATapInTheListConfirmsAndOneSecondLaterTheWeaponIsGoneAndItsYieldsCredited) {
    std::shared_ptr<WeaponData> weapon = AddWeapon(kWindGrade5, 1, 2);  // wind: item 6
    AddWeapon(kFireGrade1);
    DeckEntry(0, 0) = weapon->m_id;
    Confirm(weapon);
    ASSERT_TRUE(confirm->m_isVisible);
    EXPECT_EQ(confirm->m_NeedResourceIndex, (std::array<int, 2>{1, 6}));
    // The yields are already fixed when the confirmation opens. They are copied here because the
    // credited amounts must match what was shown before the dismantling. With two upgrades they
    // lie in 48 to 93 and 24 to 45.
    const std::array<int, 2> yields = confirm->m_NeedResourceCnt;
    EXPECT_GE(yields[0], 48);
    EXPECT_LE(yields[1], 45);
    EXPECT_TRUE(confirm->m_WeaponRoot->activeSelf());
    EXPECT_FALSE(confirm->m_ResultRoot->activeSelf());

    // The checks stand on both sides of the second: at 0.9 the weapon is still in the bag, at 1.1
    // it is gone.
    confirm->ClickDestoryBtn();
    Run(0.9);
    EXPECT_EQ(user->m_WeaponInven.size(), 2u) << "still there during the second";
    confirm->ClickDestoryBtn();  // ignored
    Run(0.2);
    EXPECT_EQ(user->m_WeaponInven.size(), 1u);
    EXPECT_EQ(Item(1), yields[0]);
    EXPECT_EQ(Item(6), yields[1]);
    EXPECT_FALSE(confirm->m_WeaponRoot->activeSelf());
    EXPECT_TRUE(confirm->m_ResultRoot->activeSelf());
    EXPECT_EQ(confirm->m_ResultSlots[0]->m_CntLabel->text(), "x" + std::to_string(yields[0]));
    EXPECT_EQ(destroyList->m_Pool.UsedSlots().size(), 1u) << "the list refills";
    EXPECT_EQ(DeckEntry(0, 0), weapon->m_id) << "the deck keeps the id";
    deck->OpenWindow();
    EXPECT_EQ(deck->m_MainSlot->m_pWeaponData, nullptr) << "and shows the slot empty";
    // Leaves time for the second press to finish a dismantling of its own, had it started one.
    Run(2);
    EXPECT_EQ(Item(1), yields[0]) << "paid once";
}

// The running dismantling must keep hold of the weapon it was started for, because the window's
// own weapon changes when it is opened for another. It ends 1.3 seconds after the press at the
// latest.
TEST_F(WeaponDestroy, AReopeningDuringTheSecondDestroysTheConfirmedWeaponOnceAndShowsTheOtherUntouched) {
    std::shared_ptr<WeaponData> first = AddWeapon(kFireGrade1);
    std::shared_ptr<WeaponData> second = AddWeapon(kDarkGrade3);
    Confirm(first);
    // Copied before the window is opened for the second weapon, since its fields then describe
    // that one.
    const std::array<int, 2> yields = confirm->m_NeedResourceCnt;
    confirm->ClickDestoryBtn();
    Run(0.3);
    confirm->CloseWindow();
    Confirm(second);
    EXPECT_FALSE(confirm->m_Destorying);
    Run(1.0);
    ASSERT_EQ(user->m_WeaponInven.size(), 1u);
    EXPECT_EQ(user->m_WeaponInven[0], second) << "the confirmed weapon goes, not the one shown now";
    EXPECT_EQ(Item(1), yields[0]);
    EXPECT_EQ(Item(3), yields[1]);
    EXPECT_EQ(Item(2), 0);
    EXPECT_TRUE(confirm->m_WeaponRoot->activeSelf()) << "the second weapon is still shown, not dismantled";
    EXPECT_EQ(confirm->m_pWeaponData, second);
}

// Two dismantlings of one weapon overlap here, the second started half a second after the first.
// Whichever ends first removes the weapon, and the other must then credit nothing.
TEST_F(WeaponDestroy, DismantlingTheSameWeaponTwicePaysOnce) {
    std::shared_ptr<WeaponData> weapon = AddWeapon(kFireGrade1);
    Confirm(weapon);
    confirm->ClickDestoryBtn();
    Run(0.5);
    confirm->CloseWindow();
    confirm->OpenWindow(weapon);  // the same weapon, from the pointer the window still holds
    confirm->ClickDestoryBtn();
    Run(1.5);
    EXPECT_TRUE(user->m_WeaponInven.empty());
    // A weapon without upgrades yields 8 to 15 of the first material, so two payments would come
    // to at least 16 and break this limit.
    EXPECT_LE(Item(1), 15) << "one weapon's yield at most";
}

// The three windows share one tab order: 0 the items, 1 the bag, 2 the destroy list.
TEST_F(WeaponDestroy, TheBagsTabsLeadFromListToList) {
    AddWeapon(kFireGrade1);
    Item(5) = 3;
    bag->OpenWindow();
    Click(*bag->m_Frame.m_Tabs[2]);
    EXPECT_FALSE(bag->m_isVisible);
    EXPECT_TRUE(destroyList->m_isVisible);
    Click(*destroyList->m_Frame.m_Tabs[0]);
    EXPECT_TRUE(items->m_isVisible);
    Click(*items->m_Frame.m_Tabs[1]);
    EXPECT_TRUE(bag->m_isVisible);
    Click(*bag->m_Frame.m_Tabs[1]);  // its own tab does nothing
    EXPECT_TRUE(bag->m_isVisible);
}

}  // namespace
