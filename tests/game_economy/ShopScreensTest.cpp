// The shop tabs as a player uses them: which tab leads where, what a jewel pack's row says before
// and after its first purchase, and a package that sells once.
#include <gtest/gtest.h>

#include <array>

#include "tests/game_economy/EconomyFixture.h"

namespace {

using economytest::EconomyTest;

// The three shop windows and their tables come from the base fixture; this class only adds a way
// to reach a tab and a snapshot of which shops are showing.
class ShopScreensTest : public EconomyTest {
  protected:
    // The buttons of a shop card, found by name under the window's root.
    engine::GameObject& Tab(engine::Component& window, const char* tab) {
        engine::GameObject* object = window.gameObject().find(tab);
        if (!object) ADD_FAILURE() << tab;
        return *object;
    }
    // The order is shelf, jewel shop, package shop, and the expected arrays in the tab test rely
    // on it.
    std::array<bool, 3> Open() const {
        return {shelf->m_isVisible, jewelShop->m_isVisible, packShop->m_isVisible};
    }
};

TEST_F(ShopScreensTest, EachTabClosesTheOtherTwoAndOpensItsOwnWithTheJewelCounter) {
    shelf->OpenWindow();
    EXPECT_TRUE(Main::m_JewelWindow->m_isVisible);
    // Each click goes to a tab of the window that is open at that moment. Comparing all three
    // flags catches a shop that stayed open as well as one that failed to open.
    Click(Tab(*shelf, "JewelTab"));
    EXPECT_EQ(Open(), (std::array<bool, 3>{false, true, false}));
    Click(Tab(*jewelShop, "PackTab"));
    EXPECT_EQ(Open(), (std::array<bool, 3>{false, false, true}));
    Click(Tab(*packShop, "LotteryTab"));
    EXPECT_EQ(Open(), (std::array<bool, 3>{true, false, false}));
    EXPECT_TRUE(Main::m_JewelWindow->m_isVisible);
    shelf->CloseWindow();
    EXPECT_FALSE(Main::m_JewelWindow->m_isVisible);
}

TEST_F(ShopScreensTest, TheShelfListsTheLotteryOffersAndItsButtonOpensTheDrawScreen) {
    shelf->OpenWindow();
    const std::vector<GotchaShopSlot*> rows = shelf->m_Pool.UsedSlots();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->m_NameLabel->text(), "Offer 0");
    Click(*rows[0]->gameObject().find("BuyBtn"));
    EXPECT_TRUE(draw->m_isVisible);
    // This compares addresses: the draw screen must hold the very table row the shelf offered, not
    // an equal one.
    EXPECT_EQ(draw->m_pSHT, tables.m_SHT[0].get());
}

TEST_F(ShopScreensTest, AJewelPacksBonusDropsToATenthAfterItsFirstPurchase) {
    ShopTable& pack = *tables.m_SHT[kPackRow];  // 300 bonus jewels
    EXPECT_EQ(RubyShopSlot::ShownBonus(pack), 300);
    EXPECT_EQ(RubyShopSlot::NameText(pack), "Offer 1+300 extra");
    // The count is raised before the window opens, so the rows are filled with it: 300 / 10 = 30.
    pack.m_BuyCnt = 1;
    EXPECT_EQ(RubyShopSlot::ShownBonus(pack), 30);
    jewelShop->OpenWindow();
    RubyShopSlot* row = jewelShop->m_Pool.UsedSlots().at(0);
    EXPECT_EQ(row->m_NameLabel->text(), "Offer 1+30 extra");
    EXPECT_EQ(row->m_BonusLabel->text(), "bonus");
    // Only the first pack's count was raised, so the next row still announces its first-purchase
    // bonus.
    EXPECT_EQ(jewelShop->m_Pool.UsedSlots().at(1)->m_BonusLabel->text(), "first bonus");
    EXPECT_EQ(row->m_PriceLabel->text(), "$0.99");
}

TEST_F(ShopScreensTest, APackageSellsOnce) {
    packShop->OpenWindow();
    std::vector<EventShopSlot*> rows = packShop->m_Pool.UsedSlots();
    ASSERT_EQ(rows.size(), 2u);
    Click(*rows[0]->gameObject().find("Frame"));
    EXPECT_TRUE(packDetails->m_isVisible);
    EXPECT_EQ(packDetails->m_PointLabel->text(), "5000");
    EXPECT_EQ(packDetails->m_JewelLabel->text(), "300");
    EXPECT_EQ(packDetails->m_PetRow.m_Index, 7);
    // Closed here so that the later check for a hidden window proves the second click opened
    // nothing.
    packDetails->CloseWindow();

    tables.m_SHT[kEventRow]->m_BuyCnt = 1;
    // The shop is still open, so the new count reaches its rows through this refresh. The used
    // slots are then read again instead of trusting the earlier list.
    packShop->UpdateItemList();
    rows = packShop->m_Pool.UsedSlots();
    EXPECT_TRUE(rows[0]->m_PurchasedObj->activeSelf());
    EXPECT_FALSE(rows[0]->m_LimitObj->activeSelf());
    Click(*rows[0]->gameObject().find("Frame"));
    EXPECT_FALSE(packDetails->m_isVisible);
    EXPECT_EQ(QueuedTexts(), (std::vector<std::string>{"sold once"}));
}

TEST_F(ShopScreensTest, ClosingThePackageShopClosesItsConfirmation) {
    packShop->OpenWindow();
    // Opened directly with a table row, so the test depends on the shop's closing and not on a
    // row's click.
    packDetails->OpenWindow(tables.m_SHT[kSecondEventRow].get());
    packShop->CloseWindow();
    EXPECT_FALSE(packDetails->m_isVisible);
}

}  // namespace
