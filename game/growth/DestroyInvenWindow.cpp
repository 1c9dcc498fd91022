/*
 * Shows the player's weapons as a bag page and switches to the other two pages. Build attaches the
 * pool and the scroll refresher to the frame, which has to happen before the first fill.
 * OpenWindow fills the list and then opens the frame, while UpdateWindow can also be called alone,
 * as the destroy confirmation does after a weapon is gone. The tab handlers close this window
 * first and then open the chosen one.
 */
#include "game/growth/DestroyInvenWindow.h"

#include <string>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "game/core/Main.h"
#include "game/core/WindowParts.h"
#include "game/growth/BagFrame.h"
#include "game/growth/GrowthStyle.h"
#include "game/growth/ItemInvenWindow.h"
#include "game/growth/WeaponCaptions.h"
#include "game/growth/WeaponEnchantWindow.h"
#include "game/growth/WeaponInvenWindow.h"
#include "game/profile/UserData.h"

engine::GameObject& DestroyInvenWindow::Build(engine::GameObject& uiRoot) {
    engine::GameObject& root = uiRoot.createChild("DestroyInvenWindow");
    auto& window = root.addComponent<DestroyInvenWindow>();
    Main::Register(Main::m_DestroyInvenWindow, window);
    DestroyInvenWindow* w = &window;
    // Tab titles and handlers are matched by position: materials, weapons, dismantle. The last
    // handler is empty because that page is this window, and kDestroyTab names it as the current
    // one.
    window.m_Frame =
        BagFrame::Build(root,
                        {.panelDepth = kPanelDepth,
                         .titleId = WeaponCaptions::kDismantleTitle,
                         .tabIds = {WeaponCaptions::kDismantleMaterialsTab,
                                    WeaponCaptions::kDismantleWeaponsTab, WeaponCaptions::kDismantleTab},
                         .onTab = {[w] { w->ClickSort_Material(); }, [w] { w->ClickSort_Weapon(); },
                                   [w] { w->ClickSort_Destory(); }},
                         .cell = {WeaponInvenSlot::kCellWidth, WeaponInvenSlot::kCellHeight},
                         .listTop = 290,
                         .onClose = [w] { w->CloseWindow(); }},
                        BagFrame::kDestroyTab);
    engine::Label& hint = WindowParts::AddLabel(
        *window.m_Frame.m_Card,
        {.name = "Hint", .fontSize = 24, .position = {0, 317, 0}, .depth = 3, .size = {580, 0}});
    hint.setColor(GrowthStyle::kSoft);
    WeaponCaptions::Attach(hint, WeaponCaptions::kDismantleHint);
    window.m_Pool.Attach(window.m_Frame.m_Grid, &WeaponInvenSlot::Build);
    window.m_ScrollRefresh.Attach(window.m_Frame.m_ScrollView, window.m_Frame.m_ScrollBar,
                                  window.m_Frame.m_Grid);
    return root;
}

void DestroyInvenWindow::OpenWindow() {
    if (m_isVisible) return;
    UpdateWindow();
    m_Frame.Open();
    m_isVisible = true;
}

void DestroyInvenWindow::CloseWindow() {
    if (!m_isVisible) return;
    // Reached only when this window is visible, so a hidden bag page never closes the enchant
    // window from here.
    if (Main::m_WeaponEnchantWindow) Main::m_WeaponEnchantWindow->CloseWindow();
    m_Frame.Close();
    m_isVisible = false;
}

void DestroyInvenWindow::UpdateWindow() {
    WeaponInvenSlot::FillWithInventory(m_Pool, Main::m_UserData);
    // Every refill arms the delay again, and Update counts it down.
    m_ScrollRefresh.Arm(ListScrollRefresh::kListDelay);
}

void DestroyInvenWindow::ClickSort_Material() {
    // Closing first keeps two bag pages from being open at once. If the target window is not
    // registered, this one still closes.
    CloseWindow();
    if (Main::m_ItemInvenWindow) Main::m_ItemInvenWindow->OpenWindow();
}

void DestroyInvenWindow::ClickSort_Weapon() {
    CloseWindow();
    if (Main::m_WeaponInvenWindow) Main::m_WeaponInvenWindow->OpenWindow();
}

void DestroyInvenWindow::Update() {
    m_ScrollRefresh.Tick(engine::Engine::current().time().deltaTime);
}
