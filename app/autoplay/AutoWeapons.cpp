/*
 * Looks after the weapons through the game's own screens: it exchanges cards for a new weapon,
 * fills the deck with the strongest ones, upgrades, enchants and dismantles beyond a reserve.
 * WantsLobby tells whether a visit is worth it; Act then takes one step per call, carrying on with
 * an open screen before StartWork picks new work. The choice is made afresh from the inventory,
 * cards and points, so a job that needs several screens relies on reaching the same choice again.
 * What does last between calls is purpose_, which tells the enchant window why it was opened, the
 * state of the enchant press, and the visit's limits.
 */
#include "app/autoplay/AutoWeapons.h"

#include <algorithm>

#include "game/battle/MyStat.h"
#include "game/battle/WeaponStat.h"
#include "game/core/Main.h"
#include "game/growth/ChangeWeaponSlot.h"
#include "game/growth/ChangeWeaponWindow.h"
#include "game/growth/CharExpPurchase.h"
#include "game/growth/DestoryWeaponResultWindow.h"
#include "game/growth/DestroyInvenWindow.h"
#include "game/growth/ItemInvenWindow.h"
#include "game/growth/PetInfoWindow.h"
#include "game/growth/PetListWindow.h"
#include "game/growth/PetPassiveFirstShowWindow.h"
#include "game/growth/WeaponEnchantWindow.h"
#include "game/growth/WeaponInvenSlot.h"
#include "game/growth/WeaponSettingInvenWindow.h"
#include "game/growth/WeaponSettingSlot.h"
#include "game/growth/WeaponSettingWindow.h"
#include "game/growth/WeaponUpgradeResultWindow.h"
#include "game/growth/WeaponUpgradeWindow.h"
#include "game/lobby/LobbyWindow.h"
#include "game/lobby/MainMenuWindow.h"
#include "game/profile/UserData.h"
#include "game/profile/WeaponData.h"
#include "game/story/TalkWindowManager.h"
#include "game/tables/GameTableManager.h"

namespace {

using WeaponPtr = std::shared_ptr<WeaponData>;

bool Known(const WeaponData& weapon) {
    return Main::m_GameTableManager && Main::m_GameTableManager->Find_WPT_Table(weapon.m_WPTIndex);
}

int Attack(const WeaponData& weapon) {
    return Main::m_WeaponStat ? Main::m_WeaponStat->GetATK(weapon, 0) : 0;
}

int Level(const WeaponData& weapon) {
    return Main::m_WeaponStat ? Main::m_WeaponStat->GetLevel(weapon.m_iCurExp) : 1;
}

// Orders by attack, then level, then the lower id: of two weapons with attack 50 and level 3, id 7
// comes before id 9. The id settles ties so that equal weapons keep their places from call to
// call; otherwise the deck could be rearranged again and again.
bool Stronger(const WeaponPtr& a, const WeaponPtr& b) {
    if (Attack(*a) != Attack(*b)) return Attack(*a) > Attack(*b);
    if (Level(*a) != Level(*b)) return Level(*a) > Level(*b);
    return a->m_id < b->m_id;
}

// This looks through the whole deck list, while SlotOf looks at the selected deck alone. A weapon
// used in another deck is thereby kept out of the surplus.
bool InAnyDeck(int32_t id) {
    const UserData* user = Main::m_UserData;
    return user && std::find(user->m_WeaponDeckList.begin(), user->m_WeaponDeckList.end(), id) !=
                       user->m_WeaponDeckList.end();
}

// The slot of the selected deck holding the weapon, or -1.
int SlotOf(const WeaponPtr& weapon) {
    // A null weapon matches no slot, not even an empty one, and so gives -1.
    for (int slot = 0; slot < UserData::kDeckSlots; ++slot)
        if (weapon && WeaponSettingWindow::DeckWeapon(slot) == weapon) return slot;
    return -1;
}

}  // namespace

// Weapons whose kind the table lacks are left out. The result is sorted strongest first and is
// shorter than the deck when too few weapons are owned, so callers check its size before indexing
// by slot.
std::vector<WeaponPtr> AutoWeapons::BestFive() {
    std::vector<WeaponPtr> known;
    if (const UserData* user = Main::m_UserData)
        for (const WeaponPtr& weapon : user->m_WeaponInven)
            if (weapon && Known(*weapon)) known.push_back(weapon);
    std::sort(known.begin(), known.end(), Stronger);
    if (known.size() > static_cast<size_t>(UserData::kDeckSlots)) known.resize(UserData::kDeckSlots);
    return known;
}

// A pet screen is the pets' steps' to finish (a summon may be running): the weapons wait.
bool AutoWeapons::PetScreenUp() {
    return (Main::m_PetListWindow && Main::m_PetListWindow->m_isVisible) ||
           (Main::m_PetInfoWindow && Main::m_PetInfoWindow->m_isVisible) ||
           (Main::m_PetPassiveFirstShowWindow && Main::m_PetPassiveFirstShowWindow->m_isVisible);
}

// Returns the table index of the weapon kind to buy, or -1 when nothing should be bought.
int AutoWeapons::WantedExchangeKind() {
    const GameTableManager* tables = Main::m_GameTableManager;
    const UserData* user = Main::m_UserData;
    if (!tables || !user || !Main::m_ChangeWeaponWindow || !Main::m_WeaponStat) return -1;
    const ItemTable* cards = tables->Find_ITM_Table(ChangeWeaponSlot::kChangeCardItem);
    if (!cards) return -1;
    int grade = 0;
    // The search runs from grade 5 down and stops at the first grade the cards pay for: if they
    // cover grade 3 but neither 4 nor 5, grade becomes 3. It stays 0 when none is affordable.
    for (int g = 5; g >= 1 && grade == 0; --g)
        if (cards->m_CurCnt >= *ChangeWeaponSlot::CostOfGrade(g)) grade = g;
    if (grade == 0) return -1;
    // A new weapon of that grade: level 1, no upgrade, attack row 1 + grade.
    const WeaponLevelTable* row = WeaponStat::WeaponLevelRow(1 + grade);
    const int fresh = row ? int{row->m_iATK} : 0;
    const std::vector<WeaponPtr> best = BestFive();
    // With a full set, a new weapon must beat the weakest of the best: at attack 40 against 40 the
    // cards are kept. With fewer known weapons than slots this test is skipped, as there is still
    // a place to fill.
    if (best.size() == static_cast<size_t>(UserData::kDeckSlots) && fresh <= Attack(*best.back())) return -1;
    // The elements take turns: the kind of that grade after the ones already owned.
    std::vector<int> kinds;
    for (const auto& kind : tables->m_WPT)
        if (kind && kind->m_iGrade == grade) kinds.push_back(kind->index);
    if (kinds.empty()) return -1;
    size_t owned = 0;
    for (const WeaponPtr& weapon : user->m_WeaponInven)
        if (weapon && std::find(kinds.begin(), kinds.end(), weapon->m_WPTIndex) != kinds.end()) ++owned;
    // The number of owned weapons of this grade picks the turn: with 3 kinds and 4 owned, 4 % 3
    // gives the second kind, and after that purchase 5 % 3 gives the third.
    return kinds[owned % kinds.size()];
}

// A slot is right when it holds its one of the best five (or nothing past them). A weapon whose kind
// the table lacks cannot be opened to take it out, so its slot counts as right.
bool AutoWeapons::DeckIsBest() {
    // The comparison goes slot by slot, so the right weapons in another order still count as
    // wrong. FixDeck walks the slots by the same rule, and the two must stay alike, or StartWork
    // would call for a repair that finds nothing to do.
    const std::vector<WeaponPtr> best = BestFive();
    for (int slot = 0; slot < UserData::kDeckSlots; ++slot) {
        const WeaponPtr current = WeaponSettingWindow::DeckWeapon(slot);
        if (current && !Known(*current)) continue;
        const WeaponPtr wanted =
            slot < static_cast<int>(best.size()) ? best[static_cast<size_t>(slot)] : nullptr;
        if (current != wanted) return false;
    }
    return true;
}

WeaponPtr AutoWeapons::UpgradeReady() {
    for (int slot = 0; slot < UserData::kDeckSlots; ++slot)
        if (WeaponPtr weapon = WeaponSettingWindow::DeckWeapon(slot))
            if (WeaponUpgradeWindow::IsUpgradeReady(*weapon)) return weapon;
    return nullptr;
}

// The slot order decides: the first deck weapon below its level cap is chosen, so a later slot
// waits until the earlier ones have reached theirs.
WeaponPtr AutoWeapons::Enchantable() {
    const WeaponStat* stat = Main::m_WeaponStat;
    if (!stat) return nullptr;
    for (int slot = 0; slot < UserData::kDeckSlots; ++slot)
        if (WeaponPtr weapon = WeaponSettingWindow::DeckWeapon(slot))
            if (Known(*weapon) && stat->GetLevel(weapon->m_iCurExp) < stat->GetMaxLevel(*weapon))
                return weapon;
    return nullptr;
}

// The weakest weapon outside every deck, once more than the reserve stand outside.
WeaponPtr AutoWeapons::Surplus() {
    std::vector<WeaponPtr> outside;
    if (const UserData* user = Main::m_UserData)
        for (const WeaponPtr& weapon : user->m_WeaponInven)
            if (weapon && !InAnyDeck(weapon->m_id)) outside.push_back(weapon);
    if (outside.size() <= static_cast<size_t>(kReserveWeapons)) return nullptr;
    return *std::min_element(outside.begin(), outside.end(), Stronger);
}

// Half of what the character still needs for its next level is held back: with 1000 points and 600
// missing, 700 are spare. The result can be negative, so callers test for more than zero or
// compare it with a cost.
int64_t AutoWeapons::SparePoints() {
    const UserData* user = Main::m_UserData;
    const MyStat* stat = Main::m_MyStat;
    if (!user || !stat) return 0;
    return int64_t{user->m_Point} - CharExpPurchase::MissingForNextLevel(*user, *stat) / 2;
}

bool AutoWeapons::WantsLobby(double now) const {
    if (now < blockedUntil_ || !Main::m_WeaponSettingWindow) return false;
    if (WantedExchangeKind() >= 0 || !DeckIsBest() || UpgradeReady() || Surplus()) return true;
    const WeaponPtr weapon = Enchantable();
    // Enchanting alone does not justify a trip until kEnchantEvery has passed since the last one,
    // whereas the work tested above is not held to that interval.
    if (!weapon || now - lastEnchantTrip_ < kEnchantEvery || !Main::m_WeaponStat) return false;
    // A trip only to enchant is worth it once the spare points buy a whole level.
    return SparePoints() >= Main::m_WeaponStat->GetCurLevelMaxExpValue(weapon->m_iCurExp);
}

bool AutoWeapons::Act(double now) {
    if (!Main::m_WeaponSettingWindow || !Main::m_MainMenuWindow || PetScreenUp()) return false;
    // The limit stops a visit whose steps keep returning true without getting anywhere. Past it,
    // calls close the deck window if it is open, and the first call that finds it closed resets
    // the visit. WantsLobby stays false until blockedUntil_ has passed.
    if (++actionsThisVisit_ > kMaxActionsPerVisit) {
        blockedUntil_ = now + kEnchantEvery;
        if (CloseEverything()) return true;
        actionsThisVisit_ = 0;
        enchantedThisVisit_ = false;
        return false;
    }
    // A dialogue is tapped away before any weapon button is tried.
    TalkWindowManager* talk = Main::m_TalkWindowManager;
    if (talk && talk->m_isVisible) {
        talk->ClickBtn();
        return true;
    }
    // StartWork is reached only when none of the screens ContinueOpenScreen knows is open. The
    // deck window is not among them, so it may stay open while the next job is chosen.
    if (ContinueOpenScreen() || StartWork(now)) return true;
    actionsThisVisit_ = 0;
    enchantedThisVisit_ = false;
    return false;
}

// The screen on top decides the next button.
bool AutoWeapons::ContinueOpenScreen() {
    if (WeaponUpgradeResultWindow* result = Main::m_WeaponUpgradeResultWindow;
        result && result->m_isVisible) {
        result->CloseWindow();
        return true;
    }
    if (WeaponUpgradeWindow* upgrade = Main::m_WeaponUpgradeWindow; upgrade && upgrade->m_isVisible) {
        // The number is copied before the click because the weapon may change in place. Going from
        // 2 to 3 counts as an upgrade; staying at 2 does not.
        const int before = upgrade->m_pWeaponData ? int{upgrade->m_pWeaponData->m_iCurUpGrade} : 0;
        if (upgrade->m_UpgradeEnable) upgrade->ClickUpgrade();
        if (upgrade->m_pWeaponData && int{upgrade->m_pWeaponData->m_iCurUpGrade} > before) ++upgrades_;
        upgrade->CloseWindow();
        return true;
    }
    if (DestoryWeaponResultWindow* confirm = Main::m_DestoryWeaponResultWindow;
        confirm && confirm->m_isVisible) {
        // Dismantling takes several calls: the first confirms, later ones wait while it runs, and
        // once the result is shown the window is closed.
        if (!confirm->m_Destorying)
            confirm->ClickDestoryBtn();
        else if (confirm->m_ResultRoot && confirm->m_ResultRoot->activeSelf())
            confirm->CloseWindow();
        return true;  // or waits for the dismantling's second
    }
    if (Main::m_WeaponEnchantWindow && Main::m_WeaponEnchantWindow->m_isVisible) return OnEnchantWindow();
    if (Main::m_WeaponSettingInvenWindow && Main::m_WeaponSettingInvenWindow->m_isVisible)
        return OnFillList();
    if (Main::m_ChangeWeaponWindow && Main::m_ChangeWeaponWindow->m_isVisible) return OnExchange();
    if (Main::m_DestroyInvenWindow && Main::m_DestroyInvenWindow->m_isVisible) return OnDestroyList();
    if (ItemInvenWindow* bag = Main::m_ItemInvenWindow; bag && bag->m_isVisible) {
        // The bag is a way station to the dismantling list, so it is closed as soon as there is no
        // surplus left.
        if (Surplus())
            bag->ClickSort_Destory();
        else
            bag->CloseWindow();
        return true;
    }
    return false;
}

bool AutoWeapons::OnEnchantWindow() {
    WeaponEnchantWindow& enchant = *Main::m_WeaponEnchantWindow;
    const Purpose purpose = purpose_;
    // The purpose is cleared before the click, so a later opening of this window does not take
    // another weapon out by mistake.
    if (purpose == Purpose::TakeOut) {
        purpose_ = Purpose::None;
        enchant.ClickChangeBtn();
        return true;
    }
    if (purpose == Purpose::Upgrade && enchant.m_UpgradeBtn && enchant.m_UpgradeBtn->activeSelf()) {
        purpose_ = Purpose::None;
        enchant.ClickUpgradeBtn();
        return true;
    }
    if (purpose == Purpose::Enchant) {
        // The hold spans several calls. The first presses and sets pressed_, and later ones just
        // wait while m_EnchantOn stays set. When the spare points run out, the cap is reached or
        // the hold has ended by itself, control falls through to the closing steps; pressed_
        // prevents a second press there.
        const bool spare = SparePoints() > 0 && !enchant.AtLevelCap();
        if (enchant.m_EnchantOn && spare) return true;  // holding
        if (!enchant.m_EnchantOn && spare && !pressed_) {
            pressed_ = true;
            enchant.OnPressEnchant();
            return true;
        }
    }
    // Done, or nothing this purpose can do here.
    if (purpose == Purpose::Enchant) enchantedThisVisit_ = true;
    purpose_ = Purpose::None;
    pressed_ = false;
    // The finger is lifted before the window closes, so that no press is left held behind it.
    enchant.OnReleaseEnchant();
    enchant.CloseWindow();
    return true;
}

bool AutoWeapons::OnFillList() {
    WeaponSettingInvenWindow& fill = *Main::m_WeaponSettingInvenWindow;
    const std::vector<WeaponPtr> best = BestFive();
    const int target = fill.m_SettingSlotArrayIndex;
    // Slot and rank go together: target 2 takes best[2]. A filled slot, a target beyond the best
    // weapons or a weapon missing from the rows leads to closing the list instead.
    if (target >= 0 && target < static_cast<int>(best.size()) && !WeaponSettingWindow::DeckWeapon(target))
        for (WeaponInvenSlot* row : fill.m_Pool.UsedSlots())
            if (row->m_pWeaponData == best[static_cast<size_t>(target)]) {
                row->ClickBtn();
                return true;
            }
    fill.CloseWindow();
    return true;
}

bool AutoWeapons::OnExchange() {
    ChangeWeaponWindow& exchange = *Main::m_ChangeWeaponWindow;
    // The wish is worked out again on each call, so purchases go on while the cards pay for a
    // useful weapon. The window closes when none is wanted or no row offers it.
    const int kind = WantedExchangeKind();
    if (kind >= 0)
        for (ChangeWeaponSlot* row : exchange.m_Pool.UsedSlots())
            if (row->m_pWPT && row->m_pWPT->index == kind) {
                row->ClickBuy();
                return true;
            }
    exchange.CloseWindow();
    return true;
}

bool AutoWeapons::OnDestroyList() {
    DestroyInvenWindow& list = *Main::m_DestroyInvenWindow;
    // The surplus is also asked for again each time, so the list stays in use until the reserve is
    // reached or the chosen weapon has no row.
    if (const WeaponPtr weakest = Surplus())
        for (WeaponInvenSlot* row : list.m_Pool.UsedSlots())
            if (row->m_pWeaponData == weakest) {
                row->ClickBtn();
                return true;
            }
    list.CloseWindow();
    return true;
}

// The order matters: a new weapon can change which ones belong in the deck, and the deck is
// settled before points go into its weapons. Surplus is handled after that, and closing the deck
// window is the last resort, whose false result ends the visit.
bool AutoWeapons::StartWork(double now) {
    if (WantedExchangeKind() >= 0 && Main::m_LobbyWindow) {
        Main::m_LobbyWindow->ClickChangeWeaponBtn();
        return true;
    }
    if (!DeckIsBest()) return FixDeck();
    if (const WeaponPtr weapon = UpgradeReady()) return OpenDeckSlot(SlotOf(weapon), Purpose::Upgrade);
    if (const WeaponPtr weapon = Enchantable(); weapon && SparePoints() > 0 && !enchantedThisVisit_) {
        // Noting the time here starts the interval that WantsLobby checks before another trip made
        // just for enchanting.
        lastEnchantTrip_ = now;
        return OpenDeckSlot(SlotOf(weapon), Purpose::Enchant);
    }
    if (Surplus()) {
        Main::m_MainMenuWindow->ClickInventoryBtn();
        return true;
    }
    return CloseEverything();
}

// The first slot that is not right: a wrong weapon leaves it, then the fill list puts the right one in
// (after taking it out of another slot of this deck, where the list would not offer it).
bool AutoWeapons::FixDeck() {
    // Suppose the deck holds B, A and the best order is A, B. B is taken out of slot 0, then A out
    // of slot 1; after that A is put into slot 0 and B into slot 1, over several calls.
    const std::vector<WeaponPtr> best = BestFive();
    for (int slot = 0; slot < UserData::kDeckSlots; ++slot) {
        const WeaponPtr current = WeaponSettingWindow::DeckWeapon(slot);
        if (current && !Known(*current)) continue;
        const WeaponPtr wanted =
            slot < static_cast<int>(best.size()) ? best[static_cast<size_t>(slot)] : nullptr;
        if (current == wanted) continue;
        if (current) return OpenDeckSlot(slot, Purpose::TakeOut);
        // Here wanted is not null: the slot is empty, and an empty slot with nothing wanted was
        // passed over above.
        const int elsewhere = SlotOf(wanted);
        if (elsewhere >= 0) return OpenDeckSlot(elsewhere, Purpose::TakeOut);
        return OpenDeckSlot(slot, Purpose::None);  // an empty slot opens the fill list
    }
    return false;
}

// With the deck window closed, the call merely opens it and leaves purpose_ alone; the caller must
// ask again on a later call to press the slot. A slot of -1, as SlotOf gives for a weapon outside
// the deck, is refused.
bool AutoWeapons::OpenDeckSlot(int slot, Purpose purpose) {
    WeaponSettingWindow* deck = Main::m_WeaponSettingWindow;
    if (slot < 0 || slot >= UserData::kDeckSlots) return false;
    if (!deck->m_isVisible) {
        Main::m_MainMenuWindow->ClickWeaponBtn();
        return true;
    }
    purpose_ = purpose;
    // The main slot stands apart from the others, so the index shifts by one: slot 3 is
    // m_SubSlots[2].
    WeaponSettingSlot* button =
        slot == 0 ? deck->m_MainSlot : deck->m_SubSlots[static_cast<size_t>(slot - 1)];
    if (button) button->ClickBtn();
    return true;
}

bool AutoWeapons::CloseEverything() {
    WeaponSettingWindow* deck = Main::m_WeaponSettingWindow;
    // The menu's weapon button both opens and closes the deck window, so it is pressed only while
    // the window shows. False means there was nothing to close.
    if (deck && deck->m_isVisible) {
        Main::m_MainMenuWindow->ClickWeaponBtn();
        return true;
    }
    return false;
}
