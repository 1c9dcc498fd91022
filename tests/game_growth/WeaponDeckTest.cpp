// The deck screen and its fill list: which weapons the list offers, where a tap puts one, the list's
// retargeting, and slots whose id no weapon has.
#include "WeaponTestFixture.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/growth/WeaponSettingSlot.h"
#include "game/growth/WeaponSlot.h"
#include "game/lobby/MainMenuWindow.h"

namespace {

using growthtest::GrowthFixture;
using namespace growthtest;

class WeaponDeck : public GrowthFixture {
  protected:
    std::vector<int> ListedIds() const {
        std::vector<int> ids;
        for (WeaponInvenSlot* row : fill->m_Pool.UsedSlots()) ids.push_back(row->m_pWeaponData->m_id);
        return ids;
    }
};

TEST_F(WeaponDeck, TheMenuButtonOpensTheDeckAndATapOnAnEmptySlotOpensItsFillList) {
    MainMenuWindow* menu = MainMenuWindow::Build(*ui).getComponent<MainMenuWindow>();
    engine::GameObject* button = ui->find("WeaponBtn");
    ASSERT_NE(button, nullptr);
    Click(*button);
    EXPECT_TRUE(deck->m_isVisible);
    Click(deck->m_SubSlots[2]->gameObject());
    EXPECT_TRUE(fill->m_isVisible);
    EXPECT_EQ(fill->m_SettingSlotArrayIndex, 3);
    Click(*button);  // the same button closes the deck and its list
    EXPECT_FALSE(deck->m_isVisible);
    EXPECT_FALSE(fill->m_isVisible);
    (void)menu;
}

TEST_F(WeaponDeck, TheFillListLeavesOutOnlyTheSelectedDecksWeaponsAndFillsItsTargetSlot) {
    for (int kind : {kFireGrade1, kDarkGrade3, kWindGrade5, kLightGrade2}) AddWeapon(kind);
    DeckEntry(1, 0) = 1;  // weapon 1 in deck 1
    DeckEntry(2, 4) = 3;  // weapon 3 in deck 2
    deck->OpenWindow();
    deck->ClickSlot3();  // deck 2
    fill->OpenWindow(1);
    EXPECT_EQ(ListedIds(), (std::vector<int>{1, 2, 4})) << "a weapon of another deck is offered too";

    Click(fill->m_Pool.UsedSlots()[0]->gameObject());
    EXPECT_EQ(DeckEntry(2, 1), 1) << "slot 1 of the selected deck";
    EXPECT_EQ(DeckEntry(1, 0), 1) << "the same weapon stays in deck 1";
    EXPECT_EQ(ListedIds(), (std::vector<int>{2, 4}));
    EXPECT_TRUE(fill->m_isVisible) << "the list stays open";
    ASSERT_NE(deck->m_SubSlots[0]->m_pWeaponData, nullptr);
    EXPECT_EQ(deck->m_SubSlots[0]->m_pWeaponData->m_id, 1);

    deck->ClickSlot2();  // deck 1: the list follows the deck tab
    EXPECT_EQ(ListedIds(), (std::vector<int>{2, 3, 4}));
}

TEST_F(WeaponDeck, OpeningTheFillListForAnotherSlotWhileUpOnlyRetargetsIt) {
    AddWeapon(kFireGrade1);
    AddWeapon(kDarkGrade3);
    deck->OpenWindow();
    fill->OpenWindow(4);
    WeaponInvenSlot* firstRow = fill->m_Pool.UsedSlots()[0];
    fill->m_ScrollRefresh.m_UpdateInvenLefeTime = ListScrollRefresh::kParked;
    AddWeapon(kWindGrade5);  // a refill would list it
    fill->OpenWindow(2);
    EXPECT_EQ(fill->m_SettingSlotArrayIndex, 2);
    EXPECT_EQ(fill->m_Pool.UsedSlots().size(), 2u) << "no refill";
    EXPECT_FALSE(fill->m_ScrollRefresh.IsPending());
    Click(firstRow->gameObject());
    EXPECT_EQ(DeckEntry(0, 2), 1);
    EXPECT_EQ(DeckEntry(0, 4), 0);
}

TEST_F(WeaponDeck, ASlotNamingNoWeaponIsEmptyAndTheTotalLeavesEmptySlotsOut) {
    AddWeapon(kFireGrade1, 5);  // attack row 5 + 1: 60
    AddWeapon(kDarkGrade3, 2);  // row 2 + 3: 50
    DeckEntry(0, 0) = 77;       // no such weapon: the main slot shows empty
    DeckEntry(0, 1) = 1;
    DeckEntry(0, 2) = 2;
    DeckEntry(0, 3) = -1;
    deck->OpenWindow();
    EXPECT_EQ(deck->m_MainSlot->m_pWeaponData, nullptr);
    EXPECT_FALSE(deck->m_MainSlot->m_Content->activeSelf());
    EXPECT_EQ(deck->m_TotalATKLabel->text(), "110");
    EXPECT_EQ(deck->m_SubSlots[0]->m_ATKLabel->text(), "60");
    // The empty main slot is filled again from the list.
    Click(deck->m_MainSlot->gameObject());
    EXPECT_TRUE(fill->m_isVisible);
    EXPECT_EQ(fill->m_SettingSlotArrayIndex, 0);
}

TEST_F(WeaponDeck, AWeaponOfAKindTheTableLacksIsListedWithThePlaceholderAndCannotBeEnchanted) {
    std::shared_ptr<WeaponData> lost = AddWeapon(42);
    bag->OpenWindow();
    ASSERT_EQ(bag->m_Pool.UsedSlots().size(), 1u);
    WeaponInvenSlot* row = bag->m_Pool.UsedSlots()[0];
    EXPECT_EQ(row->m_WeaponSlot->m_IconSprite->spriteName(), WeaponSlot::kPlaceholderIcon);
    Click(row->gameObject());
    EXPECT_FALSE(enchant->m_isVisible);
    enchant->OpenWindow(lost, 0);
    EXPECT_FALSE(enchant->m_isVisible);
}

}  // namespace
