/*
 * Fills a pooled grid with the held items each time the bag's materials tab opens. UpdateWindow
 * releases the old rows, takes one per held item, lays out the grid and arms the scroll refresh,
 * which Update then feeds with frame time. The other tabs close this window before they open their
 * own.
 */
#include "game/growth/ItemInvenWindow.h"

#include <string>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "game/core/Main.h"
#include "game/growth/BagFrame.h"
#include "game/growth/DestroyInvenWindow.h"
#include "game/growth/ItemInfoWindow.h"
#include "game/growth/WeaponCaptions.h"
#include "game/growth/WeaponInvenWindow.h"
#include "game/story/TutorialManager.h"
#include "game/tables/GameTableManager.h"

engine::GameObject& ItemInvenWindow::Build(engine::GameObject& uiRoot) {
    engine::GameObject& root = uiRoot.createChild("ItemInvenWindow");
    auto& window = root.addComponent<ItemInvenWindow>();
    Main::Register(Main::m_ItemInvenWindow, window);
    ItemInvenWindow* w = &window;
    // Captions and callbacks are listed in the same order (materials, weapons, dismantle), so a
    // tab moved in one list must move in the other.
    window.m_Frame =
        BagFrame::Build(root,
                        {.panelDepth = kPanelDepth,
                         .titleId = WeaponCaptions::kItemBagTitle,
                         .tabIds = {WeaponCaptions::kItemBagMaterialsTab, WeaponCaptions::kItemBagWeaponsTab,
                                    WeaponCaptions::kItemBagDismantleTab},
                         .onTab = {[w] { w->ClickSort_Material(); }, [w] { w->ClickSort_Weapon(); },
                                   [w] { w->ClickSort_Destory(); }},
                         .cell = {ItemListSlot::kCellWidth, ItemListSlot::kCellHeight},
                         .onClose = [w] { w->CloseWindow(); }},
                        BagFrame::kMaterialTab);
    window.m_Pool.Attach(window.m_Frame.m_Grid, &ItemListSlot::BuildRow);
    window.m_ScrollRefresh.Attach(window.m_Frame.m_ScrollView, window.m_Frame.m_ScrollBar,
                                  window.m_Frame.m_Grid);
    return root;
}

void ItemInvenWindow::OpenWindow() {
    // A second open does not refill the list; to refresh it while it is showing, call
    // UpdateWindow.
    if (m_isVisible) return;
    TutorialManager::WindowOpens(TutorialManager::Hint::ItemInvenWindow);
    UpdateWindow();
    m_Frame.Open();
    m_isVisible = true;
}

void ItemInvenWindow::CloseWindow() {
    if (!m_isVisible) return;
    // The details card has panel depth 530 against 480 here and is a window of its own, so it has
    // to be closed separately.
    if (Main::m_ItemInfoWindow) Main::m_ItemInfoWindow->CloseWindow();
    m_Frame.Close();
    m_isVisible = false;
}

void ItemInvenWindow::UpdateWindow() {
    // Rows of the previous fill go back first, so the refill can reuse them instead of adding to
    // them.
    m_Pool.ReleaseAll();
    if (const GameTableManager* tables = Main::m_GameTableManager)
        for (size_t position = 0; position < tables->m_ITM.size(); ++position) {
            const ItemTable* item = tables->m_ITM[position].get();
            if (!item || item->m_CurCnt <= 0) continue;
            // Counting from 100 keeps names three digits wide up to position 899, so name order
            // equals table order: Slot102 sorts before Slot110, whereas Slot2 would sort after
            // Slot10.
            if (ItemListSlot* row = m_Pool.Take("Slot" + std::to_string(100 + position)))
                row->SetData(item->index);
        }
    m_Pool.Reposition();
    m_ScrollRefresh.Arm(ListScrollRefresh::kListDelay);
}

void ItemInvenWindow::ClickSort_Weapon() {
    // Closing comes before the null check: without a weapon window the bag still closes and
    // nothing replaces it.
    CloseWindow();
    if (Main::m_WeaponInvenWindow) Main::m_WeaponInvenWindow->OpenWindow();
}

void ItemInvenWindow::ClickSort_Destory() {
    CloseWindow();
    if (Main::m_DestroyInvenWindow) Main::m_DestroyInvenWindow->OpenWindow();
}

void ItemInvenWindow::Update() {
    m_ScrollRefresh.Tick(engine::Engine::current().time().deltaTime);
}
