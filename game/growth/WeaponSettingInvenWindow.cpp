/*
 * Lists the weapons that can still go into the selected deck and writes the tapped one into the
 * target slot. OpenWindow remembers the slot, UpdateWindow fills the pooled rows from the
 * inventory, and SetWeapon stores the chosen id in the profile's deck list. The deck itself lives
 * in UserData and is shared with the deck screen, so a change here refreshes both windows. Update
 * drives the delayed scroll refresh that each fill arms.
 */
#include "game/growth/WeaponSettingInvenWindow.h"

#include <string>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "game/core/Main.h"
#include "game/growth/WeaponCaptions.h"
#include "game/growth/WeaponSettingWindow.h"
#include "game/profile/UserData.h"
#include "game/profile/WeaponData.h"

namespace {

constexpr engine::Vec2 kCardSize{624, 392};
constexpr float kCardY = -262;  // below the deck, above the menu bar

}  // namespace

// The frame comes first because the row pool and the scroll refresh attach to the grid, scroll
// view and bar it creates. The close callback keeps a plain pointer to the component, so it must
// not outlive the window.
engine::GameObject& WeaponSettingInvenWindow::Build(engine::GameObject& uiRoot) {
    engine::GameObject& root = uiRoot.createChild("WeaponSettingInvenWindow");
    auto& window = root.addComponent<WeaponSettingInvenWindow>();
    Main::Register(Main::m_WeaponSettingInvenWindow, window);
    WeaponSettingInvenWindow* w = &window;
    window.m_Frame = GrowthFrame::Build(
        root, {.panelDepth = kPanelDepth,
               .show = GrowthFrame::Show::Slide,
               .cardSize = kCardSize,
               .cardY = kCardY,
               .titleId = WeaponCaptions::kFillTitle,
               .titleWidth = 300,
               .list = GrowthFrame::List{.area = {-290, -186, 580, 300},
                                         .cell = {WeaponInvenSlot::kCellWidth, WeaponInvenSlot::kCellHeight},
                                         .columns = 5},
               .onClose = [w] { w->CloseWindow(); }});
    window.m_Pool.Attach(window.m_Frame.m_Grid, &WeaponInvenSlot::Build);
    window.m_ScrollRefresh.Attach(window.m_Frame.m_ScrollView, window.m_Frame.m_ScrollBar,
                                  window.m_Frame.m_Grid);
    return root;
}

void WeaponSettingInvenWindow::OpenWindow(int _SettingSlotArrayIndex) {
    m_SettingSlotArrayIndex = _SettingSlotArrayIndex;
    if (m_isVisible) return;
    UpdateWindow();
    m_Frame.Open();
    m_isVisible = true;
}

void WeaponSettingInvenWindow::CloseWindow() {
    if (!m_isVisible) return;
    m_Frame.Close();
    m_isVisible = false;
}

// Looks through the selected deck's stretch of the flat list: deck 2 covers indices 10 to 14.
// Without a profile or with a deck number out of range, no weapon counts as placed.
bool WeaponSettingInvenWindow::isExistCurDeck(int _WeaponID) const {
    const UserData* user = Main::m_UserData;
    if (!user) return false;
    const int deck = user->m_SelectedWeaponDeckIndex;
    if (deck < 0 || deck >= UserData::kDeckCount) return false;
    for (int slot = 0; slot < UserData::kDeckSlots; ++slot)
        if (user->m_WeaponDeckList[static_cast<size_t>(slot + UserData::kDeckSlots * deck)] == _WeaponID)
            return true;
    return false;
}

// Needed after any change of deck, since the filter tests each weapon against the deck selected at
// that moment.
void WeaponSettingInvenWindow::UpdateWindow() {
    WeaponInvenSlot::FillWithInventory(
        m_Pool, Main::m_UserData, [this](const WeaponData& weapon) { return isExistCurDeck(weapon.m_id); });
    m_ScrollRefresh.Arm(kFillDelay);
}

// Both indices are checked before they are combined, as slot 2 of deck 2 becomes index 12 and a
// bad slot could land in a neighbouring deck. Writing the id replaces the former one, so the
// refill drops the new weapon from the list and brings the replaced one back.
void WeaponSettingInvenWindow::SetWeapon(const WeaponData& weapon) {
    UserData* user = Main::m_UserData;
    if (!user || !m_isVisible) return;
    const int deck = user->m_SelectedWeaponDeckIndex;
    if (deck < 0 || deck >= UserData::kDeckCount || m_SettingSlotArrayIndex < 0 ||
        m_SettingSlotArrayIndex >= UserData::kDeckSlots)
        return;
    user->m_WeaponDeckList[static_cast<size_t>(m_SettingSlotArrayIndex + UserData::kDeckSlots * deck)] =
        weapon.m_id;
    UpdateWindow();
    if (Main::m_WeaponSettingWindow) Main::m_WeaponSettingWindow->UpdateWindow();
}

void WeaponSettingInvenWindow::Update() {
    m_ScrollRefresh.Tick(engine::Engine::current().time().deltaTime);
}
