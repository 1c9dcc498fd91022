// The item list: which items it shows and their counts, the details of a tapped item, and the menu
// bar's bag button.
#include "WeaponTestFixture.h"
#include "engine/ui/Label.h"
#include "game/growth/ItemListSlot.h"
#include "game/lobby/MainMenuWindow.h"

namespace {

using growthtest::GrowthFixture;

class ItemInventory : public GrowthFixture {
  protected:
    std::vector<int> Listed() const {
        std::vector<int> listed;
        for (ItemListSlot* row : items->m_Pool.UsedSlots()) listed.push_back(row->m_ITMIndex);
        return listed;
    }
};

TEST_F(ItemInventory, ListsTheItemsHeldInTableOrderAndDropsOneThatRunsOut) {
    Item(7) = 5;
    Item(1) = 118;
    Item(3) = -2;  // a count below zero is not shown as held
    MainMenuWindow::Build(*ui);
    Click(*ui->find("InventoryBtn"));
    ASSERT_TRUE(items->m_isVisible);
    EXPECT_EQ(Listed(), (std::vector<int>{1, 7}));
    EXPECT_EQ(items->m_Pool.UsedSlots()[0]->m_CntLabel->text(), "x118");

    Click(items->m_Pool.UsedSlots()[1]->gameObject());
    ASSERT_TRUE(info->m_isVisible);
    EXPECT_EQ(info->m_NameLabel->text(), "item 7");
    EXPECT_EQ(info->m_DescLabel->text(), "about item 7");

    Item(1) = 0;
    items->UpdateWindow();
    EXPECT_EQ(Listed(), std::vector<int>{7});
    items->CloseWindow();
    EXPECT_FALSE(info->m_isVisible) << "the details close with the list";
}

}  // namespace
