/*
 * Runs the lobby's menu bar: its buttons switch windows, and its marks show where the player can
 * improve something. Opening a window from a button first closes the others through HideAllWindow,
 * while a second tap on the same button just closes it. Apart from the clicks, Update counts a
 * timer down while the bar is visible and recomputes the character, pet and weapon marks once per
 * period. The windows and the game data are reached through Main's pointers, which are checked for
 * null before use.
 */
#include "game/lobby/MainMenuWindow.h"

#include <memory>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "game/battle/MyStat.h"
#include "game/battle/SpecialBossGameOverWindow.h"
#include "game/battle/WeaponStat.h"
#include "game/core/LanguageSelectWindow.h"
#include "game/core/Main.h"
#include "game/core/OptionWindow.h"
#include "game/economy/EventItemWindow.h"
#include "game/economy/EventShopResultWindow.h"
#include "game/economy/EventShopWindow.h"
#include "game/economy/GotchaResultWindow.h"
#include "game/economy/GotchaShopWindow.h"
#include "game/economy/GotchaWindow.h"
#include "game/economy/RubyShopWindow.h"
#include "game/growth/ChangeCardWindow.h"
#include "game/growth/CharExpPurchase.h"
#include "game/growth/MyCharInfoWindow.h"
#include "game/growth/PetInfoWindow.h"
#include "game/growth/PetListWindow.h"
#include "game/growth/PetPassiveFirstShowWindow.h"
#include "game/growth/SkillInfoWindow.h"
#include "game/lobby/CreateNickNameWindow.h"
#include "game/lobby/InfinityDungeon2RankingWindow.h"
#include "game/lobby/InfinityDungeonRankingWindow.h"
#include "game/lobby/MailBoxWindow.h"
#include "game/lobby/SendMessageWindow.h"
#include "game/profile/UserData.h"
#include "game/profile/WeaponData.h"
#include "game/tables/GameTableManager.h"

namespace {

void ShowMark(engine::GameObject* mark, bool shown) {
    if (mark) mark->setActive(shown);
}

// An item missing from the table counts as none owned, so a cost above zero cannot be met with it.
int ItemCount(const GameTableManager& tables, int index) {
    const ItemTable* item = tables.Find_ITM_Table(index);
    return item ? item->m_CurCnt : 0;
}

// True when the weapon has reached its maximum level and both materials for the next upgrade are
// in stock. A weapon whose kind is not in the table never qualifies.
bool CanUpgrade(const WeaponData& weapon, const GameTableManager& tables, const WeaponStat& stat) {
    const WeaponTable* kind = tables.Find_WPT_Table(weapon.m_WPTIndex);
    if (!kind) return false;
    if (stat.GetLevel(weapon.m_iCurExp) != stat.GetMaxLevel(weapon)) return false;
    // The cost grows with the upgrades already made: a weapon at upgrade 0 needs one step's worth
    // of each material, one at upgrade 2 needs three.
    const int steps = weapon.m_iCurUpGrade + 1;
    // Element materials lie in a row in the item table, so the weapon's first element serves as an
    // offset: element 2 uses the item two after the first.
    const int elementItem = kind->m_vsElementIndex[0] + MainMenuWindow::kElementMaterialFirstItem;
    return ItemCount(tables, MainMenuWindow::kUpgradeMaterialItem) >=
               MainMenuWindow::kUpgradeMaterialPerStep * steps &&
           ItemCount(tables, elementItem) >= MainMenuWindow::kElementMaterialPerStep * steps;
}

}  // namespace

// Does not touch the marks or their timer, so the marks keep their last state until Update's
// countdown ends.
void MainMenuWindow::OpenWindow() {
    if (m_MainPanel) m_MainPanel->setActive(true);
    m_isVisible = true;
}

void MainMenuWindow::CloseWindow() {
    if (m_MainPanel) m_MainPanel->setActive(false);
    m_isVisible = false;
}

// Closes the windows without asking which one is open; MailBoxWindow, for one, returns at once
// when it is hidden. The window about to be shown is among them, so callers must open it after
// this call. The menu bar itself stays.
void MainMenuWindow::HideAllWindow() {
    if (Main::m_MyCharInfoWindow) Main::m_MyCharInfoWindow->CloseWindow();
    if (Main::m_SkillInfoWindow) Main::m_SkillInfoWindow->CloseWindow();
    if (Main::m_PetListWindow) Main::m_PetListWindow->CloseWindow();
    if (Main::m_PetInfoWindow) Main::m_PetInfoWindow->CloseWindow();
    if (Main::m_PetPassiveFirstShowWindow) Main::m_PetPassiveFirstShowWindow->CloseWindow();
    // Main::m_WeaponSettingWindow->CloseWindow() once the weapon deck window exists.
    // Main::m_WeaponEnchantWindow->CloseWindow() once the enchant window exists.
    // Main::m_WeaponUpgradeWindow->CloseWindow() once the upgrade window exists.
    // Main::m_WeaponUpgradeResultWindow->CloseWindow() once the upgrade result exists.
    // Main::m_ItemInvenWindow->CloseWindow() once the bag exists.
    // Main::m_WeaponInvenWindow->CloseWindow() once the weapon bag exists.
    // Main::m_ItemInfoWindow->CloseWindow() once the item details exist.
    // Main::m_DestroyInvenWindow->CloseWindow() once the dismantle list exists.
    if (Main::m_GotchaShopWindow) Main::m_GotchaShopWindow->CloseWindow();
    if (Main::m_EventShopWindow) Main::m_EventShopWindow->CloseWindow();
    if (Main::m_RubyShopWindow) Main::m_RubyShopWindow->CloseWindow();
    if (Main::m_GotchaWindow) Main::m_GotchaWindow->CloseWindow();
    // The lottery result too: an automatic series must not go on behind another screen.
    if (Main::m_GotchaResultWindow) Main::m_GotchaResultWindow->CloseWindow();
    if (Main::m_EventItemWindow) Main::m_EventItemWindow->CloseWindow();
    if (Main::m_OptionWindow) Main::m_OptionWindow->CloseWindow();
    if (Main::m_EventShopResultWindow) Main::m_EventShopResultWindow->CloseWindow();
    if (Main::m_InfinityDungeonRankingWindow) Main::m_InfinityDungeonRankingWindow->CloseWindow();
    if (Main::m_InfinityDungeon2RankingWindow) Main::m_InfinityDungeon2RankingWindow->CloseWindow();
    if (Main::m_ChangeCardWindow) Main::m_ChangeCardWindow->CloseWindow();
    // Main::m_ChangeWeaponWindow->CloseWindow() once the weapon exchange exists.
    if (Main::m_SpecialBossGameOverWindow) Main::m_SpecialBossGameOverWindow->CloseWindow();
    if (Main::m_LanguageSelectWindow) Main::m_LanguageSelectWindow->CloseWindow();
    if (Main::m_SendMessageWindow) Main::m_SendMessageWindow->CloseWindow();
    if (Main::m_CreateNickNameWindow) Main::m_CreateNickNameWindow->CloseWindow();
    if (Main::m_MailBoxWindow) Main::m_MailBoxWindow->CloseWindow();
}

void MainMenuWindow::ClickMyCharBtn() {
    MyCharInfoWindow* window = Main::m_MyCharInfoWindow;
    if (!window) return;
    // Visibility is tested before HideAllWindow runs; afterwards the window would always look
    // closed, and the second tap would open it again.
    if (window->m_isVisible) {
        window->CloseWindow();
        return;
    }
    HideAllWindow();
    window->OpenWindow();
}

void MainMenuWindow::ClickPetBtn() {
    PetListWindow* window = Main::m_PetListWindow;
    if (!window) return;
    if (window->m_isVisible) {
        window->CloseWindow();
        return;
    }
    HideAllWindow();
    window->OpenWindow();
}

void MainMenuWindow::ClickWeaponBtn() {
    // Toggles Main::m_WeaponSettingWindow (after HideAllWindow when opening) once the deck window exists.
}

void MainMenuWindow::ClickInventoryBtn() {
    // Toggles Main::m_ItemInvenWindow (after HideAllWindow when opening) once the bag exists.
}

void MainMenuWindow::ClickMenuBtn() {
    OptionWindow* options = Main::m_OptionWindow;
    if (!options) return;
    if (options->m_isVisible) {
        options->CloseWindow();
        return;
    }
    HideAllWindow();
    options->OpenWindow();
}

// Treats the lottery, pack and jewel shops as one toggle: if one of the three is showing, all
// three close. Otherwise the shop opens at the lottery, so a player who was last in the jewel shop
// starts there too.
void MainMenuWindow::ClickShopBtn() {
    GotchaShopWindow* lottery = Main::m_GotchaShopWindow;
    EventShopWindow* packs = Main::m_EventShopWindow;
    RubyShopWindow* jewels = Main::m_RubyShopWindow;
    if ((lottery && lottery->m_isVisible) || (packs && packs->m_isVisible) ||
        (jewels && jewels->m_isVisible)) {
        if (lottery) lottery->CloseWindow();
        if (packs) packs->CloseWindow();
        if (jewels) jewels->CloseWindow();
        return;
    }
    HideAllWindow();
    if (lottery) lottery->OpenWindow();
}

// Without a profile or stats the mark is switched off, so it does not keep an outdated state.
void MainMenuWindow::UpdateCharMark() {
    const UserData* user = Main::m_UserData;
    const MyStat* stat = Main::m_MyStat;
    if (!user || !stat) {
        ShowMark(m_CharNewMark, false);
        return;
    }
    // The mark shows as soon as the points cover what the next level still lacks: with 500
    // missing, 500 points show it and 499 do not. The points are widened to 64 bits for the
    // comparison.
    ShowMark(m_CharNewMark, int64_t{user->m_Point} >= CharExpPurchase::MissingForNextLevel(*user, *stat));
}

void MainMenuWindow::UpdatePetMark() {
    bool shown = false;
    if (const GameTableManager* tables = Main::m_GameTableManager) {
        for (const auto& pet : tables->m_PET) {
            // A pet at rank 2 needs 3 cards. One such pet is enough for the mark, so the search
            // stops there; empty table entries are skipped.
            if (pet && pet->m_HaveCardCnt >= pet->m_CurRank + 1) {
                shown = true;
                break;
            }
        }
    }
    ShowMark(m_PetNewMark, shown);
}

// Goes through the owned weapons until one passes CanUpgrade. Each weapon is tested against the
// full stock, so the mark says that one upgrade is possible, not that several can be paid for
// together.
void MainMenuWindow::UpdateWeaponMark() {
    bool shown = false;
    const UserData* user = Main::m_UserData;
    const GameTableManager* tables = Main::m_GameTableManager;
    const WeaponStat* stat = Main::m_WeaponStat;
    if (user && tables && stat) {
        for (const std::shared_ptr<WeaponData>& weapon : user->m_WeaponInven) {
            if (weapon && CanUpgrade(*weapon, *tables, *stat)) {
                shown = true;
                break;
            }
        }
    }
    ShowMark(m_WeaponNewMark, shown);
}

void MainMenuWindow::Update() {
    // The countdown stands still while the bar is hidden and goes on from the same value when it
    // is shown again.
    if (!m_isVisible) return;
    m_fUpdateTime -= engine::Engine::current().time().deltaTime;
    if (m_fUpdateTime > 0) return;
    // Set to a full period, not added to the remainder, so a long frame leads to one update and no
    // catching up. The timer is a plain member, and setting it from outside delays the next
    // update, as MainMenuPreview does to hold its marks.
    m_fUpdateTime = kMarkUpdateSeconds;
    UpdateCharMark();
    UpdatePetMark();
    UpdateWeaponMark();
}
