/*
 * Runs the shelf of lottery offers as a popup with tabs to the two other shops. Each opening
 * rebuilds the rows from the shop table, and a row leads on to the draw screen, which lives no
 * longer than this shelf stays open. The shops hand over to each other through Main, each closing
 * itself before the next one opens, since they share the jewel counter.
 */
#include "game/economy/GotchaShopWindow.h"

#include <string>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "game/core/Main.h"
#include "game/economy/EventShopWindow.h"
#include "game/economy/GotchaWindow.h"
#include "game/economy/JewelWindow.h"
#include "game/economy/RubyShopWindow.h"
#include "game/economy/ShopCaptions.h"
#include "game/economy/ShopParts.h"
#include "game/story/TutorialManager.h"
#include "game/tables/GameTableManager.h"
#include "game/ui/PanelShowManager_Scale.h"

namespace {
// The list fills the card below the tabs.
constexpr engine::Vec2 kCardSize{600, 960};
// Spans -284 to 284 across and -456 to 326 upwards, so its top stays under the tab row centred at
// 350 and its bottom 24 above the card's edge at -480.
constexpr engine::Rect kListWindow{-284, -456, 568, 782};
}  // namespace

engine::GameObject& GotchaShopWindow::Build(engine::GameObject& uiRoot) {
    engine::GameObject& root = uiRoot.createChild("GotchaShopWindow");
    auto& window = root.addComponent<GotchaShopWindow>();
    Main::Register(Main::m_GotchaShopWindow, window);
    ShopParts::Popup popup = ShopParts::AddPopup(root, {.size = kCardSize,
                                                        .titleId = ShopCaptions::kShelfTitle,
                                                        .onClose = [&window] { window.CloseWindow(); }});
    window.m_MainPanel = popup.panel;
    window.m_PanelShowManager = popup.show;
    ShopParts::AddTabs(*popup.card, {.active = ShopParts::Tab::Lottery,
                                     .lotteryId = ShopCaptions::kShelfDrawTab,
                                     .jewelsId = ShopCaptions::kShelfJewelTab,
                                     .packsId = ShopCaptions::kShelfPackTab,
                                     .onJewels = [&window] { window.ClickBuyRubyBtn(); },
                                     .onPacks = [&window] { window.ClickEventBtn(); },
                                     .y = kCardSize.y / 2 - 130});
    ShopParts::List list = ShopParts::AddList(
        *popup.card,
        {.window = kListWindow, .cellWidth = GotchaShopSlot::kSize.x, .cellHeight = GotchaShopSlot::kSize.y});
    // The pool must have its grid and row builder before the first UpdateItemList, which takes its
    // rows from it.
    window.m_Pool.Attach(list.grid, [](engine::GameObject& grid) { return GotchaShopSlot::Build(grid); });
    window.m_ScrollRefresh.Attach(list.view, list.bar, list.grid);
    return root;
}

void GotchaShopWindow::OpenWindow() {
    if (m_isVisible) return;
    TutorialManager::WindowOpens(TutorialManager::Hint::GotchaShopWindow);
    m_isVisible = true;
    // Refilled on each opening because SetData picks the texts and pictures for the language at
    // that moment; rows already shown do not follow a later change.
    UpdateItemList();
    if (Main::m_JewelWindow) Main::m_JewelWindow->OpenWindow();
    if (m_PanelShowManager)
        m_PanelShowManager->Show();
    else if (m_MainPanel)
        m_MainPanel->setActive(true);
}

void GotchaShopWindow::CloseWindow() {
    if (!m_isVisible) return;
    m_isVisible = false;
    // Reaches further than one window: the draw screen in turn closes the result window, cancels a
    // scheduled draw and switches automatic draws off.
    if (Main::m_GotchaWindow) Main::m_GotchaWindow->CloseWindow();
    if (Main::m_JewelWindow) Main::m_JewelWindow->CloseWindow();
    if (m_PanelShowManager)
        m_PanelShowManager->Hide();
    else if (m_MainPanel)
        m_MainPanel->setActive(false);
}

void GotchaShopWindow::ClickEventBtn() {
    // Closing first matters because it also closes the jewel counter, which the package shop opens
    // again for itself.
    CloseWindow();
    if (Main::m_RubyShopWindow) Main::m_RubyShopWindow->CloseWindow();
    if (Main::m_EventShopWindow) Main::m_EventShopWindow->OpenWindow();
}

void GotchaShopWindow::ClickBuyRubyBtn() {
    CloseWindow();
    if (Main::m_EventShopWindow) Main::m_EventShopWindow->CloseWindow();
    if (Main::m_RubyShopWindow) Main::m_RubyShopWindow->OpenWindow();
}

void GotchaShopWindow::UpdateItemList() {
    // Gives back the rows of the previous fill first, so they can be reused and no offer appears
    // twice. With no table loaded the list simply ends up empty.
    m_Pool.ReleaseAll();
    if (Main::m_GameTableManager) {
        int position = 0;
        for (const auto& row : Main::m_GameTableManager->m_SHT) {
            if (row && row->Category == ShopTable::kLotteryShop)
                if (GotchaShopSlot* slot = m_Pool.Take("Slot" + std::to_string(1000 + position)))
                    slot->SetData(row.get());
            // Advances for skipped rows too, which keeps each name tied to the table place.
            ++position;
        }
    }
    m_Pool.Reposition();
    m_ScrollRefresh.Arm();
}

void GotchaShopWindow::Update() {
    m_ScrollRefresh.Tick(engine::Engine::current().time().deltaTime);
}
