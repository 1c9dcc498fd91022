/*
 * Runs the bag's weapon list: it builds the frame, fills the list on opening and leads to the
 * other two tabs. OpenWindow fills the rows through UpdateWindow before the frame appears, and
 * Update then advances the scroll refresh armed by that fill. The tabs close this window before
 * opening another, which clears m_isVisible first; WeaponInvenSlot::ClickBtn tests that flag to
 * route taps.
 */
#include "game/growth/WeaponInvenWindow.h"

#include <string>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "game/core/Main.h"
#include "game/growth/BagFrame.h"
#include "game/growth/DestroyInvenWindow.h"
#include "game/growth/ItemInvenWindow.h"
#include "game/growth/WeaponCaptions.h"
#include "game/growth/WeaponEnchantWindow.h"
#include "game/profile/UserData.h"
#include "game/story/TutorialManager.h"

engine::GameObject& WeaponInvenWindow::Build(engine::GameObject& uiRoot) {
    engine::GameObject& root = uiRoot.createChild("WeaponInvenWindow");
    auto& window = root.addComponent<WeaponInvenWindow>();
    Main::Register(Main::m_WeaponInvenWindow, window);
    WeaponInvenWindow* w = &window;
    // Captions and callbacks are paired by position, so tabIds and onTab must keep the same order.
    window.m_Frame = BagFrame::Build(
        root,
        {.panelDepth = kPanelDepth,
         .titleId = WeaponCaptions::kWeaponBagTitle,
         .tabIds = {WeaponCaptions::kWeaponBagMaterialsTab, WeaponCaptions::kWeaponBagWeaponsTab,
                    WeaponCaptions::kWeaponBagDismantleTab},
         .onTab = {[w] { w->ClickSort_Material(); }, [w] { w->ClickSort_Weapon(); },
                   [w] { w->ClickSort_Destory(); }},
         .cell = {WeaponInvenSlot::kCellWidth, WeaponInvenSlot::kCellHeight},
         .onClose = [w] { w->CloseWindow(); }},
        BagFrame::kWeaponTab);
    // The pool and the scroll refresh work on objects the frame made, so they attach after it.
    window.m_Pool.Attach(window.m_Frame.m_Grid, &WeaponInvenSlot::Build);
    window.m_ScrollRefresh.Attach(window.m_Frame.m_ScrollView, window.m_Frame.m_ScrollBar,
                                  window.m_Frame.m_Grid);
    return root;
}

void WeaponInvenWindow::OpenWindow() {
    // A visible window is not refilled here; UpdateWindow does that.
    if (m_isVisible) return;
    TutorialManager::WindowOpens(TutorialManager::Hint::WeaponInvenWindow);
    UpdateWindow();
    m_Frame.Open();
    m_isVisible = true;
}

void WeaponInvenWindow::CloseWindow() {
    if (!m_isVisible) return;
    // The enchant window lies above this one (panel depth 510 against 480) and would stay on
    // screen without its list.
    if (Main::m_WeaponEnchantWindow) Main::m_WeaponEnchantWindow->CloseWindow();
    m_Frame.Close();
    m_isVisible = false;
}

void WeaponInvenWindow::UpdateWindow() {
    WeaponInvenSlot::FillWithInventory(m_Pool, Main::m_UserData);
    m_ScrollRefresh.Arm(ListScrollRefresh::kListDelay);
}

void WeaponInvenWindow::ClickSort_Material() {
    CloseWindow();
    if (Main::m_ItemInvenWindow) Main::m_ItemInvenWindow->OpenWindow();
}

void WeaponInvenWindow::ClickSort_Destory() {
    CloseWindow();
    if (Main::m_DestroyInvenWindow) Main::m_DestroyInvenWindow->OpenWindow();
}

void WeaponInvenWindow::Update() {
    m_ScrollRefresh.Tick(engine::Engine::current().time().deltaTime);
}
