/*
 * Fills the profile with sample data when it has no weapons, then opens the weapon and item
 * windows on it. Every Show function runs GiveSampleProfile first, which runs EnsureManagers in
 * turn, because the sample data is built from the managers that Main points to. The window to show
 * is then looked up as a component of the given root, and nothing more happens if it is absent.
 * Where a window belongs over another, the lower one is opened first through its Main pointer.
 * Weapons are picked by inventory position, so a profile that already had weapons shows its own.
 */
#include "game/growth/WeaponPreview.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "game/battle/WeaponStat.h"
#include "game/core/ErrorList.h"
#include "game/core/Main.h"
#include "game/growth/ChangeWeaponWindow.h"
#include "game/growth/DestoryWeaponResultWindow.h"
#include "game/growth/DestroyInvenWindow.h"
#include "game/growth/EnchantUpValueTextManager.h"
#include "game/growth/ItemInfoWindow.h"
#include "game/growth/ItemInvenWindow.h"
#include "game/growth/WeaponEnchantWindow.h"
#include "game/growth/WeaponInvenWindow.h"
#include "game/growth/WeaponSettingInvenWindow.h"
#include "game/growth/WeaponSettingWindow.h"
#include "game/growth/WeaponUpgradeResultWindow.h"
#include "game/growth/WeaponUpgradeWindow.h"
#include "game/profile/UserData.h"
#include "game/profile/WeaponData.h"
#include "game/tables/GameTableManager.h"

namespace {

// One row of the sample inventory: kind goes to CreateWeapon, upgrades is copied as it stands, and
// level is turned into experience by ExpOfLevel.
struct SampleWeapon {
    int kind;
    int level;
    int upgrades;
};

// Kinds of every grade and element; the third is at its level cap, the fifth upgraded twice.
constexpr SampleWeapon kSamples[] = {{12, 17, 0}, {6, 9, 1}, {0, 10, 0}, {18, 24, 0},
                                     {24, 31, 2}, {3, 4, 0}, {9, 12, 0}, {15, 3, 0},
                                     {21, 8, 0},  {1, 2, 0}, {13, 5, 0}, {22, 1, 0}};

// Checks the tables, the weapon stats and the error texts separately, so whatever the scene
// already provides is kept and only the missing parts are made.
void EnsureManagers(engine::GameObject& windowRoot) {
    if (!Main::m_GameTableManager) {
        // A disabled manager, so its start-up does not read the tables a second time under the rows.
        GameTableManager& tables = GameTableManager::Build(windowRoot.createChild("PreviewTables"));
        tables.setEnabled(false);
        // Loaded by hand because the disabled manager will not do it at start-up, and the samples
        // need the item and level rows at once.
        tables.LoadGameTable();
    }
    if (!Main::m_WeaponStat) WeaponStat::Build(windowRoot.createChild("PreviewWeaponStat"));
    if (ErrorList::m_ErrorList.empty()) ErrorList::Load_ErrorListFile("GameTable/ErrorList");
}

// Gives the experience at which a level begins. Rows count from 0 and levels from 1, so level 17
// reads row 16; a level below 1 or past the last row gives 0.
int64_t ExpOfLevel(int level) {
    const GameTableManager* tables = Main::m_GameTableManager;
    if (!tables || level < 1 || level > static_cast<int>(tables->m_WPL.size())) return 0;
    return tables->m_WPL[static_cast<size_t>(level - 1)]->m_iMinExp;
}

void SetItem(int index, int count) {
    if (ItemTable* item = Main::m_GameTableManager->Find_ITM_Table(index)) item->m_CurCnt = count;
}

// A profile that owns even one weapon is left untouched, which also makes repeated previews
// harmless: the second call finds the weapons of the first and returns.
void GiveSampleProfile(engine::GameObject& windowRoot) {
    EnsureManagers(windowRoot);
    UserData* user = Main::m_UserData;
    if (!user || !user->m_WeaponInven.empty() || !Main::m_GameTableManager) return;
    for (const SampleWeapon& sample : kSamples) {
        WeaponData& weapon = user->CreateWeapon(sample.kind);
        weapon.m_iCurUpGrade = sample.upgrades;
        // The extra 7 puts the weapon just past the start of its level, so the level's progress is
        // not at zero.
        weapon.m_iCurExp = ExpOfLevel(sample.level) + 7;
    }
    // The list holds weapon ids, five slots per deck in one flat array. Zeroing it first empties
    // every deck; the loop then puts ids 1 to 5 into the first one.
    user->m_WeaponDeckList.fill(0);
    for (int slot = 0; slot < UserData::kDeckSlots; ++slot)
        user->m_WeaponDeckList[static_cast<size_t>(slot)] = slot + 1;
    // Index 10 is slot 0 of deck 2 (0 + 5 * 2) and 11 is its slot 1; slots 2 to 4 stay at 0 and so
    // remain open for the fill list.
    user->m_WeaponDeckList[10] = 6;
    user->m_WeaponDeckList[11] = 4;
    user->m_SelectedWeaponDeckIndex = 0;
    user->m_Point = 250000;
    const int counts[] = {12, 118, 35, 22, 9, 30, 4, 45, 2};
    for (int i = 0; i < 9; ++i) SetItem(i, counts[i]);
}

// Returns null for a position past the end of the inventory or when there is no profile.
std::shared_ptr<WeaponData> Weapon(size_t position) {
    UserData* user = Main::m_UserData;
    return user && position < user->m_WeaponInven.size() ? user->m_WeaponInven[position] : nullptr;
}

}  // namespace

void WeaponPreview::ShowDeck(engine::GameObject& windowRoot) {
    GiveSampleProfile(windowRoot);
    if (auto* window = windowRoot.getComponent<WeaponSettingWindow>()) window->OpenWindow();
}

// The deck is selected before either window opens, since both read the selection while filling.
// Slot 2 of deck 2 is index 12, which the sample profile leaves empty. The selection stays on deck
// 2 afterwards.
void WeaponPreview::ShowFillList(engine::GameObject& windowRoot) {
    GiveSampleProfile(windowRoot);
    if (Main::m_UserData) Main::m_UserData->m_SelectedWeaponDeckIndex = 2;
    if (Main::m_WeaponSettingWindow) Main::m_WeaponSettingWindow->OpenWindow();
    if (auto* window = windowRoot.getComponent<WeaponSettingInvenWindow>()) window->OpenWindow(2);
}

void WeaponPreview::ShowWeaponBag(engine::GameObject& windowRoot) {
    GiveSampleProfile(windowRoot);
    if (auto* window = windowRoot.getComponent<WeaponInvenWindow>()) window->OpenWindow();
}

void WeaponPreview::ShowItemBag(engine::GameObject& windowRoot) {
    GiveSampleProfile(windowRoot);
    if (auto* window = windowRoot.getComponent<ItemInvenWindow>()) window->OpenWindow();
}

void WeaponPreview::ShowItemInfo(engine::GameObject& windowRoot) {
    GiveSampleProfile(windowRoot);
    if (Main::m_ItemInvenWindow) Main::m_ItemInvenWindow->OpenWindow();
    if (auto* window = windowRoot.getComponent<ItemInfoWindow>())
        window->OpenWindow(Main::m_GameTableManager->Find_ITM_Table(1));
}

void WeaponPreview::ShowDestroyList(engine::GameObject& windowRoot) {
    GiveSampleProfile(windowRoot);
    if (auto* window = windowRoot.getComponent<DestroyInvenWindow>()) window->OpenWindow();
}

// Position 4 is the fifth sample, the one with two upgrades.
void WeaponPreview::ShowDestroyConfirm(engine::GameObject& windowRoot) {
    GiveSampleProfile(windowRoot);
    if (Main::m_DestroyInvenWindow) Main::m_DestroyInvenWindow->OpenWindow();
    if (auto* window = windowRoot.getComponent<DestoryWeaponResultWindow>()) window->OpenWindow(Weapon(4));
}

void WeaponPreview::ShowExchange(engine::GameObject& windowRoot) {
    GiveSampleProfile(windowRoot);
    if (auto* window = windowRoot.getComponent<ChangeWeaponWindow>()) window->OpenWindow();
}

// The text manager is built under the root's parent, so without a parent it is not made. The
// window must be open on its weapon before the press, which acts on what the window shows.
void WeaponPreview::ShowEnchant(engine::GameObject& windowRoot) {
    GiveSampleProfile(windowRoot);
    if (!Main::m_EnchantUpValueTextManager && windowRoot.parent())
        EnchantUpValueTextManager::Build(*windowRoot.parent());
    auto* window = windowRoot.getComponent<WeaponEnchantWindow>();
    if (!window) return;
    window->OpenWindow(Weapon(0), 0);
    window->OnPressEnchant();
}

// Position 2 is the sample standing at its level cap.
void WeaponPreview::ShowUpgrade(engine::GameObject& windowRoot) {
    GiveSampleProfile(windowRoot);
    if (auto* window = windowRoot.getComponent<WeaponUpgradeWindow>()) window->OpenWindow(Weapon(2));
}

void WeaponPreview::ShowUpgradeResult(engine::GameObject& windowRoot) {
    GiveSampleProfile(windowRoot);
    if (auto* window = windowRoot.getComponent<WeaponUpgradeResultWindow>()) window->OpenWindow(Weapon(1));
}
