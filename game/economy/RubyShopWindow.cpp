/*
 * Shows the jewel packs in a scrolling list and leads to the two neighbouring shop tabs. Build
 * creates the popup and connects the slot pool and the scroll helper to the list. OpenWindow and
 * outside callers use UpdateItemList to refill the pooled rows from the game table, and Update
 * then drives the scroll helper. Opening and closing also take the jewel counter along, so both
 * have to go through these methods rather than through the panel.
 */
#include "game/economy/RubyShopWindow.h"

#include <string>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "game/core/Main.h"
#include "game/economy/EventShopWindow.h"
#include "game/economy/GotchaShopWindow.h"
#include "game/economy/JewelWindow.h"
#include "game/economy/ShopCaptions.h"
#include "game/economy/ShopParts.h"
#include "game/story/TutorialManager.h"
#include "game/tables/GameTableManager.h"
#include "game/ui/PanelShowManager_Scale.h"

namespace {
constexpr engine::Vec2 kCardSize{600, 960};
// Runs from -284 to 284 across, 568 in all, which leaves 8 units over beside the 560-wide rows. At
// 150 a row, the height of 706 holds four full rows and part of a fifth.
constexpr engine::Rect kListWindow{-284, -380, 568, 706};
}  // namespace

engine::GameObject& RubyShopWindow::Build(engine::GameObject& uiRoot) {
    engine::GameObject& root = uiRoot.createChild("RubyShopWindow");
    auto& window = root.addComponent<RubyShopWindow>();
    Main::Register(Main::m_RubyShopWindow, window);
    ShopParts::Popup popup = ShopParts::AddPopup(root, {.size = kCardSize,
                                                        .titleId = ShopCaptions::kJewelShopTitle,
                                                        .onClose = [&window] { window.CloseWindow(); }});
    window.m_MainPanel = popup.panel;
    window.m_PanelShowManager = popup.show;
    // No handler is given for the jewel tab, as it is the one already open. The height works out
    // at 960 / 2 - 130 = 350.
    ShopParts::AddTabs(*popup.card, {.active = ShopParts::Tab::Jewels,
                                     .lotteryId = ShopCaptions::kJewelShopDrawTab,
                                     .jewelsId = ShopCaptions::kJewelShopJewelTab,
                                     .packsId = ShopCaptions::kJewelShopPackTab,
                                     .onLottery = [&window] { window.ClickGotchaBtn(); },
                                     .onPacks = [&window] { window.ClickEventBtn(); },
                                     .y = kCardSize.y / 2 - 130});
    ShopParts::List list = ShopParts::AddList(
        *popup.card,
        {.window = kListWindow, .cellWidth = RubyShopSlot::kSize.x, .cellHeight = RubyShopSlot::kSize.y});
    // The pool gets a way to build rows, not the rows themselves; UpdateItemList asks it for as
    // many as the table needs.
    window.m_Pool.Attach(list.grid, [](engine::GameObject& grid) { return RubyShopSlot::Build(grid); });
    window.m_ScrollRefresh.Attach(list.view, list.bar, list.grid);
    engine::Label& note = ShopParts::AddCaption(
        *popup.card,
        {.name = "Note", .fontSize = 20, .position = {0, -424, 0}, .depth = 3, .size = {540, 56}},
        ShopCaptions::kFirstPurchaseNote);
    note.setMultiLine(true);
    note.setColor(engine::Color::rgb255(200, 186, 240));
    return root;
}

void RubyShopWindow::OpenWindow() {
    if (m_isVisible) return;
    TutorialManager::WindowOpens(TutorialManager::Hint::RubyShopWindow);
    m_isVisible = true;
    // The list is filled before the panel is shown, so the window does not appear with old rows.
    UpdateItemList();
    if (Main::m_JewelWindow) Main::m_JewelWindow->OpenWindow();
    if (m_PanelShowManager)
        m_PanelShowManager->Show();
    else if (m_MainPanel)
        m_MainPanel->setActive(true);
}

void RubyShopWindow::CloseWindow() {
    if (!m_isVisible) return;
    m_isVisible = false;
    // Sits behind the visibility check on purpose: closing this window while it is hidden must not
    // close a counter that another window has opened.
    if (Main::m_JewelWindow) Main::m_JewelWindow->CloseWindow();
    if (m_PanelShowManager)
        m_PanelShowManager->Hide();
    else if (m_MainPanel)
        m_MainPanel->setActive(false);
}

void RubyShopWindow::UpdateItemList() {
    // Rows of the previous fill go back first; otherwise they would stay in the list beside the
    // new ones.
    m_Pool.ReleaseAll();
    if (Main::m_GameTableManager) {
        int position = 0;
        for (const auto& row : Main::m_GameTableManager->m_SHT) {
            // Rows of other categories are skipped but still counted, so a slot's name reflects
            // its table index: packs at 0 and 12 become Slot1000 and Slot1012. Starting at 1000
            // keeps the names equally long, so they sort as text in table order up to index 8999.
            if (row && row->Category == ShopTable::kJewelShop)
                if (RubyShopSlot* slot = m_Pool.Take("Slot" + std::to_string(1000 + position)))
                    slot->SetData(row.get());
            ++position;
        }
    }
    // Has to wait until the last row is taken, as it arranges the finished set.
    m_Pool.Reposition();
    m_ScrollRefresh.Arm();
}

void RubyShopWindow::ClickGotchaBtn() {
    if (Main::m_EventShopWindow) Main::m_EventShopWindow->CloseWindow();
    // Closing comes before opening because CloseWindow also closes the jewel counter. The other
    // way round, it would shut a counter the next window had just opened.
    CloseWindow();
    if (Main::m_GotchaShopWindow) Main::m_GotchaShopWindow->OpenWindow();
}

void RubyShopWindow::ClickEventBtn() {
    if (Main::m_GotchaShopWindow) Main::m_GotchaShopWindow->CloseWindow();
    CloseWindow();
    if (Main::m_EventShopWindow) Main::m_EventShopWindow->OpenWindow();
}

void RubyShopWindow::Update() {
    // Ticks on every update, whether or not the window is visible.
    m_ScrollRefresh.Tick(engine::Engine::current().time().deltaTime);
}
