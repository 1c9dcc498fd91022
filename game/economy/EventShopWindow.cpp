/*
 * Builds and runs one tab of the shop, a popup whose scrolling list is filled from the shop table.
 * Opening refills the list before the popup shows, closing takes the dependent windows down with
 * it, and m_isVisible turns a repeated open or close into nothing. Build has to run first, because
 * it attaches the row pool and the scroll refresh that UpdateItemList uses and Update advances.
 */
#include "game/economy/EventShopWindow.h"

#include <string>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "game/core/Main.h"
#include "game/economy/EventItemWindow.h"
#include "game/economy/GotchaShopWindow.h"
#include "game/economy/JewelWindow.h"
#include "game/economy/RubyShopWindow.h"
#include "game/economy/ShopCaptions.h"
#include "game/economy/ShopParts.h"
#include "game/story/TutorialManager.h"
#include "game/tables/GameTableManager.h"
#include "game/ui/PanelShowManager_Scale.h"

namespace {
constexpr engine::Vec2 kCardSize{600, 960};
constexpr engine::Rect kListWindow{-284, -456, 568, 782};
}  // namespace

engine::GameObject& EventShopWindow::Build(engine::GameObject& uiRoot) {
    engine::GameObject& root = uiRoot.createChild("EventShopWindow");
    auto& window = root.addComponent<EventShopWindow>();
    Main::Register(Main::m_EventShopWindow, window);
    ShopParts::Popup popup = ShopParts::AddPopup(root, {.size = kCardSize,
                                                        .titleId = ShopCaptions::kPackShopTitle,
                                                        .onClose = [&window] { window.CloseWindow(); }});
    window.m_MainPanel = popup.panel;
    window.m_PanelShowManager = popup.show;
    // No onPacks handler is passed because this is the active tab. The tab row sits at 960 / 2 -
    // 130 = 350 above the card's centre.
    ShopParts::AddTabs(*popup.card, {.active = ShopParts::Tab::Packs,
                                     .lotteryId = ShopCaptions::kPackShopDrawTab,
                                     .jewelsId = ShopCaptions::kPackShopJewelTab,
                                     .packsId = ShopCaptions::kPackShopPackTab,
                                     .onLottery = [&window] { window.ClickGotchaBtn(); },
                                     .onJewels = [&window] { window.ClickBuyRubyBtn(); },
                                     .y = kCardSize.y / 2 - 130});
    ShopParts::List list = ShopParts::AddList(
        *popup.card,
        {.window = kListWindow, .cellWidth = EventShopSlot::kSize.x, .cellHeight = EventShopSlot::kSize.y});
    window.m_Pool.Attach(list.grid, [](engine::GameObject& grid) { return EventShopSlot::Build(grid); });
    window.m_ScrollRefresh.Attach(list.view, list.bar, list.grid);
    return root;
}

void EventShopWindow::OpenWindow() {
    if (m_isVisible) return;
    TutorialManager::WindowOpens(TutorialManager::Hint::EventShopWindow);
    m_isVisible = true;
    UpdateItemList();
    if (Main::m_JewelWindow) Main::m_JewelWindow->OpenWindow();
    if (m_PanelShowManager)
        m_PanelShowManager->Show();
    else if (m_MainPanel)
        m_MainPanel->setActive(true);
}

void EventShopWindow::CloseWindow() {
    if (!m_isVisible) return;
    // Cleared before the other windows are closed, so a call that came back here would stop at the
    // check above.
    m_isVisible = false;
    if (Main::m_EventItemWindow) Main::m_EventItemWindow->CloseWindow();
    if (Main::m_JewelWindow) Main::m_JewelWindow->CloseWindow();
    if (m_PanelShowManager)
        m_PanelShowManager->Hide();
    else if (m_MainPanel)
        m_MainPanel->setActive(false);
}

void EventShopWindow::UpdateItemList() {
    m_Pool.ReleaseAll();
    if (Main::m_GameTableManager) {
        // Counts table rows, not packages: null rows and other categories advance it too, so a
        // package keeps the number of its table place.
        int position = 0;
        for (const auto& row : Main::m_GameTableManager->m_SHT) {
            if (row && row->Category == ShopTable::kEventShop)
                if (EventShopSlot* slot = m_Pool.Take("Slot" + std::to_string(1000 + position)))
                    slot->SetData(row.get());
            ++position;
        }
    }
    m_Pool.Reposition();
    m_ScrollRefresh.Arm();
}

void EventShopWindow::ClickGotchaBtn() {
    if (Main::m_RubyShopWindow) Main::m_RubyShopWindow->CloseWindow();
    // This has to come before the lottery shelf opens: both windows share the jewel counter, and
    // closing afterwards would hide the counter the shelf has just opened.
    CloseWindow();
    if (Main::m_GotchaShopWindow) Main::m_GotchaShopWindow->OpenWindow();
}

void EventShopWindow::ClickBuyRubyBtn() {
    if (Main::m_GotchaShopWindow) Main::m_GotchaShopWindow->CloseWindow();
    CloseWindow();
    if (Main::m_RubyShopWindow) Main::m_RubyShopWindow->OpenWindow();
}

void EventShopWindow::Update() {
    m_ScrollRefresh.Tick(engine::Engine::current().time().deltaTime);
}
