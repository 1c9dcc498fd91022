/*
 * Runs the window in which holding a button pours the player's points into one weapon's
 * experience. UpdateExp derives level, cap, gauge and attack from the weapon's total experience
 * through WeaponStat, and also plays the level-up reactions. A press only sets m_EnchantOn; while
 * it is set, Update calls EnchantStep each frame, which moves points into the weapon and calls
 * UpdateExp. Releasing, closing or running out of points ends the hold. The change and upgrade
 * buttons close the window first and then work with the weapon it still holds.
 */
#include "game/growth/WeaponEnchantWindow.h"

#include <algorithm>
#include <string>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "game/battle/WeaponStat.h"
#include "game/core/CommonFuctions.h"
#include "game/core/ErrorList.h"
#include "game/core/Main.h"
#include "game/core/SFXManager.h"
#include "game/growth/EnchantUpValueTextManager.h"
#include "game/growth/GrowthStyle.h"
#include "game/growth/WeaponParts.h"
#include "game/growth/WeaponPassiveSlot.h"
#include "game/growth/WeaponSettingInvenWindow.h"
#include "game/growth/WeaponSettingWindow.h"
#include "game/growth/WeaponSlot.h"
#include "game/growth/WeaponUpgradeWindow.h"
#include "game/profile/UserData.h"
#include "game/profile/WeaponData.h"
#include "game/story/TutorialManager.h"
#include "game/tables/GameTableManager.h"
#include "game/tables/QuestCounter.h"

namespace {

// Null covers both a missing table manager and an index the table lacks.
const WeaponTable* KindOf(const WeaponData& weapon) {
    return Main::m_GameTableManager ? Main::m_GameTableManager->Find_WPT_Table(weapon.m_WPTIndex) : nullptr;
}

}  // namespace

void WeaponEnchantWindow::OpenWindow(std::shared_ptr<WeaponData> _pWeaponData, int _SettingSlotIndex) {
    // The refusals come before any member is written, so a failed open leaves the previous weapon
    // and slot in place.
    if (m_isVisible || !_pWeaponData || !Main::m_WeaponStat) return;
    if (!KindOf(*_pWeaponData)) {
        // The key holds the kind, not the weapon's id, so several weapons of one unknown kind
        // share a single warning.
        engine::Log::warnOnce("enchant.kind." + std::to_string(_pWeaponData->m_WPTIndex),
                              "enchant: weapon " + std::to_string(_pWeaponData->m_id) + " has kind " +
                                  std::to_string(_pWeaponData->m_WPTIndex) +
                                  " that the weapon table lacks; it cannot be enchanted");
        return;
    }
    TutorialManager::WindowOpens(TutorialManager::Hint::WeaponEnchantWindow);
    m_SettingSlotIndex = _SettingSlotIndex;
    m_pWeaponData = std::move(_pWeaponData);
    // UpdateWindow passes this level to the passive slots before UpdateExp works it out again;
    // without it they would be filled with the previous weapon's level.
    m_iCurLevel = Main::m_WeaponStat->GetLevel(m_pWeaponData->m_iCurExp);
    m_iMaxLevel = Main::m_WeaponStat->GetMaxLevel(*m_pWeaponData);
    // Clears a leftover hold, so a newly opened weapon does not start spending points by itself.
    OnReleaseEnchant();
    if (m_LevelChangeEffect) m_LevelChangeEffect->setActive(false);
    // -1 means the weapon was not opened from a deck slot, so there is nothing to swap out.
    if (m_ChangeBtn) m_ChangeBtn->setActive(m_SettingSlotIndex != -1);
    if (Main::m_EnchantUpValueTextManager)
        Main::m_EnchantUpValueTextManager->SetShowRootPosition({0, kCardY + kTextY, 0});
    UpdateWindow();
    m_Frame.Open();
    m_isVisible = true;
}

// m_pWeaponData and m_SettingSlotIndex are kept on purpose: ClickChangeBtn reads them after
// closing.
void WeaponEnchantWindow::CloseWindow() {
    if (!m_isVisible) return;
    OnReleaseEnchant();
    m_Frame.Close();
    m_isVisible = false;
}

void WeaponEnchantWindow::UpdateWindow() {
    if (!m_pWeaponData) return;
    const WeaponTable* kind = KindOf(*m_pWeaponData);
    const size_t language = static_cast<size_t>(ErrorList::CurrentLanguageIndex());
    if (m_NameLabel) m_NameLabel->setText(kind ? kind->ItemName[language] : "");
    if (m_WeaponSlot) m_WeaponSlot->SetData(m_pWeaponData->m_WPTIndex);
    for (size_t i = 0; i < m_WeaponPassiveSlot.size(); ++i)
        if (m_WeaponPassiveSlot[i]) m_WeaponPassiveSlot[i]->SetData(kind, m_iCurLevel, static_cast<int>(i));
    if (m_StarSprite) m_StarSprite->setSpriteName(GrowthStyle::StarSprite(m_pWeaponData->m_iCurUpGrade));
    UpdateExp();
}

void WeaponEnchantWindow::UpdateExp() {
    const WeaponStat* stat = Main::m_WeaponStat;
    if (!m_pWeaponData || !stat) return;
    WeaponData& weapon = *m_pWeaponData;
    m_iCurLevel = stat->GetLevel(weapon.m_iCurExp);
    m_iMaxLevel = stat->GetMaxLevel(weapon);
    m_iCurExp = stat->GetCurLevelExpValue(weapon.m_iCurExp);
    m_iMaxExp = stat->GetCurLevelMaxExpValue(weapon.m_iCurExp);
    const int attack = stat->GetATK(weapon, 0);
    if (weapon.m_FirstOpen) {
        // A weapon's first visit since it was made or loaded sets the baseline: no level-up text.
        weapon.m_FirstOpen = false;
        weapon.m_iLastLevel = int{m_iCurLevel};
        weapon.m_iLastATK = attack;
    }
    if (m_LevelLabel)
        m_LevelLabel->setText(std::to_string(int{m_iCurLevel}) + "/" + std::to_string(int{m_iMaxLevel}));
    if (m_ATKLabel) m_ATKLabel->setText(std::to_string(attack));
    if (m_NextLevelLabel) m_NextLevelLabel->setText("+1");
    // Shows the gain, not the next value: with 120 now and 126 one level on, it reads "+6".
    if (m_NextATKLabel) m_NextATKLabel->setText("+" + std::to_string(stat->GetATK(weapon, 1) - attack));
    const int64_t need = m_iMaxExp;
    // A level that needs nothing counts as full, which also avoids dividing by zero; 30 of 120
    // gives 0.25.
    if (m_ExpGauge)
        m_ExpGauge->setValue(need > 0 ? static_cast<float>(m_iCurExp.get()) / static_cast<float>(need) : 1.f);
    if (m_ExpLabel) m_ExpLabel->setText(std::to_string(m_iCurExp.get()) + "/" + std::to_string(need));
    // At the cap, or above it (a weapon loaded that way absorbs nothing more), upgrading comes next.
    if (m_UpgradeBtn) m_UpgradeBtn->setActive(AtLevelCap());
    if (m_EnchantBtn) m_EnchantBtn->setActive(!AtLevelCap());
    // The last seen level is stored on the weapon, not the window, so opening another weapon is
    // not mistaken for a level-up.
    if (int{m_iCurLevel} == int{weapon.m_iLastLevel}) return;

    weapon.m_iLastLevel = int{m_iCurLevel};
    WeaponParts::Restart(m_LevelChangeEffect);
    if (Main::m_WeaponSettingWindow) Main::m_WeaponSettingWindow->UpdateWindow();
    // Read before it is overwritten, because the floating text shows the difference.
    const int oldAttack = weapon.m_iLastATK;
    weapon.m_iLastATK = attack;
    if (Main::m_EnchantUpValueTextManager)
        Main::m_EnchantUpValueTextManager->AddText(CommonFuctions::FormatText(
            ErrorList::GetErrorText(kLevelUpText), {"1", std::to_string(attack - oldAttack)}));
    if (Main::m_SFXManager) Main::m_SFXManager->PlaySound(kLevelUpSound);
    QuestCounter::UpdateQuest(QuestCounter::kEnchantLevel, m_iCurLevel);
    // A level may open a passive.
    const WeaponTable* kind = KindOf(weapon);
    for (size_t i = 0; i < m_WeaponPassiveSlot.size(); ++i)
        if (m_WeaponPassiveSlot[i]) m_WeaponPassiveSlot[i]->SetData(kind, m_iCurLevel, static_cast<int>(i));
}

void WeaponEnchantWindow::EnchantStep() {
    UserData* user = Main::m_UserData;
    if (!m_pWeaponData || !user) return;
    // One frame spends one slice of the level's need, rounded down: if kSlicesPerLevel were 50, a
    // need of 1030 would give 20.
    int64_t step = m_iMaxExp.get() / kSlicesPerLevel;
    // The last points are spent as a smaller slice, and the balance cannot drop below zero.
    if (user->m_Point.get() < step) step = user->m_Point.get();
    if (step <= 0) {
        OnReleaseEnchant();
        return;
    }
    // Checked before anything is spent, so a weapon at its cap takes no points.
    if (AtLevelCap()) return;
    // A step ends at the level's edge: at 95 of 100 a slice of 20 becomes 5. One step thus gains
    // at most one level, which the fixed "1" in the level-up text relies on.
    step = std::min(step, m_iMaxExp.get() - m_iCurExp.get());
    user->AddPoint(-step);
    m_pWeaponData->m_iCurExp = m_pWeaponData->m_iCurExp.get() + step;
    UpdateExp();
    // Comes after UpdateExp so the pitch follows the new fill; on a level-up it drops back with
    // the gauge.
    PlayTick();
}

void WeaponEnchantWindow::PlayTick() {
    // Steps come every frame, so the countdown keeps the ticks at least kTickSeconds apart.
    if (m_TickTime > 0 || !Main::m_SFXManager) return;
    m_TickTime = kTickSeconds;
    // The tick rises with the level's fill, so holding sounds like climbing.
    const float fill =
        m_iMaxExp.get() > 0 ? static_cast<float>(m_iCurExp.get()) / static_cast<float>(m_iMaxExp.get()) : 0;
    // The factor runs from 1 when empty to 1.6 when full; half full gives 1.3.
    Main::m_SFXManager->PlaySound(kTickSound, false, 1.f + 0.6f * fill);
}

void WeaponEnchantWindow::OnPressEnchant() {
    m_EnchantOn = true;
    const engine::Button* button = EnchantButton();
    // Records whether the button is physically held. A press raised any other way is not polled in
    // Update and lasts until OnReleaseEnchant.
    m_PressedByPointer = button && button->isPressed();
    if (m_EnchantEffect) m_EnchantEffect->setActive(true);
}

void WeaponEnchantWindow::OnReleaseEnchant() {
    m_EnchantOn = false;
    m_PressedByPointer = false;
    if (m_EnchantEffect) m_EnchantEffect->setActive(false);
}

void WeaponEnchantWindow::ClickChangeBtn() {
    CloseWindow();
    UserData* user = Main::m_UserData;
    if (!user || !m_pWeaponData || m_SettingSlotIndex < 0 || m_SettingSlotIndex >= UserData::kDeckSlots)
        return;
    const int deck = user->m_SelectedWeaponDeckIndex;
    if (deck < 0 || deck >= UserData::kDeckCount) return;
    // All decks share one flat list: if kDeckSlots were 4, slot 2 of deck 1 would be entry 6. Both
    // indexes are range-checked above because this access is not.
    int32_t& entry =
        user->m_WeaponDeckList[static_cast<size_t>(m_SettingSlotIndex + UserData::kDeckSlots * deck)];
    // The deck tab may have changed while the window was open: only this weapon leaves its slot.
    if (entry == m_pWeaponData->m_id) entry = -1;
    if (Main::m_WeaponSettingWindow) Main::m_WeaponSettingWindow->UpdateWindow();
    if (Main::m_WeaponSettingInvenWindow && Main::m_WeaponSettingInvenWindow->m_isVisible)
        Main::m_WeaponSettingInvenWindow->UpdateWindow();
}

void WeaponEnchantWindow::ClickUpgradeBtn() {
    // The local copy keeps the weapon alive and unchanged through the close and the other window's
    // opening.
    std::shared_ptr<WeaponData> weapon = m_pWeaponData;
    CloseWindow();
    if (weapon && Main::m_WeaponUpgradeWindow) Main::m_WeaponUpgradeWindow->OpenWindow(weapon);
}

engine::Button* WeaponEnchantWindow::EnchantButton() const {
    return m_EnchantBtn ? m_EnchantBtn->getComponent<engine::Button>() : nullptr;
}

void WeaponEnchantWindow::Update() {
    // Counts down even while nothing is held, and stops at zero.
    m_TickTime = std::max(0.f, m_TickTime - engine::Engine::current().time().deltaTime);
    if (!m_isVisible || !m_EnchantOn) return;
    // A finger that slides off the button and lets go there releases the enchant too.
    if (m_PressedByPointer) {
        const engine::Button* button = EnchantButton();
        if (!button || !button->isPressed()) {
            OnReleaseEnchant();
            // Leaves before EnchantStep, so the frame that notices the release spends nothing.
            return;
        }
    }
    EnchantStep();
}
