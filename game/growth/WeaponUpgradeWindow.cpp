/*
 * Previews one upgrade of a weapon and carries it out. OpenWindow keeps the weapon and calls
 * UpdateWindow, which draws both states and also stores the needed items, their counts and
 * m_UpgradeEnable. ClickUpgrade refreshes those same fields before it acts on them, then pays,
 * raises the upgrade count and passes the weapon to the result window. HasRowAfterUpgrade is
 * shared by the drawing and by IsUpgradeReady, so both apply the same table limit.
 */
#include "game/growth/WeaponUpgradeWindow.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/battle/WeaponStat.h"
#include "game/core/CommonFuctions.h"
#include "game/core/ErrorList.h"
#include "game/core/GameMessageType.h"
#include "game/core/Main.h"
#include "game/core/MessageBoxManager.h"
#include "game/core/SFXManager.h"
#include "game/growth/GrowthStyle.h"
#include "game/growth/ItemListSlot.h"
#include "game/growth/WeaponMaterials.h"
#include "game/growth/WeaponSettingWindow.h"
#include "game/growth/WeaponSlot.h"
#include "game/growth/WeaponUpgradeResultWindow.h"
#include "game/profile/UserData.h"
#include "game/profile/WeaponData.h"
#include "game/story/TutorialManager.h"
#include "game/tables/GameTableManager.h"

namespace {

// Gives null both when the tables are not loaded and when they do not know the weapon's index;
// callers treat the two alike and stop.
const WeaponTable* KindOf(const WeaponData& weapon) {
    return Main::m_GameTableManager ? Main::m_GameTableManager->Find_WPT_Table(weapon.m_WPTIndex) : nullptr;
}

}  // namespace

bool WeaponUpgradeWindow::HasRowAfterUpgrade(const WeaponData& weapon) {
    const WeaponTable* kind = KindOf(weapon);
    if (!kind || !Main::m_WeaponStat || !Main::m_GameTableManager) return false;
    // The row is level + upgrades after this one + grade. Level 40 with 3 upgrades and grade 2
    // gives 40 + 3 + 1 + 2 = 46. Rows count from 1, so the table needs at least 46 entries and a
    // row equal to its size is still valid.
    const int row =
        Main::m_WeaponStat->GetLevel(weapon.m_iCurExp) + int{weapon.m_iCurUpGrade} + 1 + kind->m_iGrade;
    return row >= 1 && row <= static_cast<int>(Main::m_GameTableManager->m_WPL.size());
}

bool WeaponUpgradeWindow::IsUpgradeReady(const WeaponData& weapon) {
    const WeaponStat* stat = Main::m_WeaponStat;
    if (!stat || !KindOf(weapon)) return false;
    if (stat->GetLevel(weapon.m_iCurExp) < stat->GetMaxLevel(weapon)) return false;
    return HasRowAfterUpgrade(weapon) && WeaponMaterials::CanPayUpgrade(weapon);
}

void WeaponUpgradeWindow::OpenWindow(std::shared_ptr<WeaponData> _pWeaponData) {
    // A weapon whose kind is not in the table never opens the window, so the previous weapon stays
    // in place.
    if (!_pWeaponData || !KindOf(*_pWeaponData)) return;
    m_pWeaponData = std::move(_pWeaponData);
    TutorialManager::WindowOpens(TutorialManager::Hint::WeaponUpgradeWindow);
    UpdateWindow();
    m_Frame.Open();
    m_isVisible = true;
}

void WeaponUpgradeWindow::CloseWindow() {
    if (!m_isVisible) return;
    m_Frame.Close();
    m_isVisible = false;
}

void WeaponUpgradeWindow::UpdateWindow() {
    const WeaponStat* stat = Main::m_WeaponStat;
    const WeaponTable* kind = m_pWeaponData ? KindOf(*m_pWeaponData) : nullptr;
    if (!stat || !kind) return;
    const WeaponData& weapon = *m_pWeaponData;
    const int upgrades = weapon.m_iCurUpGrade;
    const size_t language = static_cast<size_t>(ErrorList::CurrentLanguageIndex());
    if (m_NameLabel) m_NameLabel->setText(kind->ItemName[language]);
    if (m_GradeSprite) m_GradeSprite->setSpriteName(CommonFuctions::GetGradeSpriteFileName(kind->m_iGrade));
    const int level = stat->GetLevel(weapon.m_iCurExp);
    const int cap = stat->GetMaxLevel(weapon);
    // The index doubles as the upgrade offset: column 0 is the weapon now, column 1 after one more
    // upgrade. At level 40 with a cap of 40 the labels read "40/40" and "40/50".
    for (size_t i = 0; i < 2; ++i) {
        const int after = static_cast<int>(i);
        if (m_WeaponSlots[i]) m_WeaponSlots[i]->SetData(weapon.m_WPTIndex);
        if (m_StarSprites[i]) m_StarSprites[i]->setSpriteName(GrowthStyle::StarSprite(upgrades + after));
        if (m_LevelLabels[i])
            m_LevelLabels[i]->setText(std::to_string(level) + "/" + std::to_string(cap + kCapStep * after));
        if (m_ATKLabels[i]) m_ATKLabels[i]->setText(std::to_string(stat->GetATK(weapon, after)));
    }
    m_NeedResourceIndex = WeaponMaterials::Items(*kind);
    // The cost grows with the upgrades already made: with 2 of them it is 24 of the first item and
    // 12 of the second.
    m_NeedResourceCnt = WeaponMaterials::UpgradeCost(upgrades);
    const WeaponMaterials::Pair held = WeaponMaterials::Held(m_NeedResourceIndex);
    // Starts from the table limit; the loop below can only turn the flag off, so one short
    // material is enough to refuse.
    m_UpgradeEnable = HasRowAfterUpgrade(weapon);
    for (size_t i = 0; i < 2; ++i) {
        if (m_ResourceSlots[i]) m_ResourceSlots[i]->SetData(m_NeedResourceIndex[i]);
        const bool enough = held[i] >= m_NeedResourceCnt[i];
        if (!enough) m_UpgradeEnable = false;
        if (m_ResourceLabels[i]) {
            m_ResourceLabels[i]->setText(std::to_string(held[i]) + "/" +
                                         std::to_string(m_NeedResourceCnt[i]));
            // The colour speaks for its own material only. Both can show as enough while the
            // upgrade is still refused for want of a table row.
            m_ResourceLabels[i]->setColor(enough ? GrowthStyle::kEnough : GrowthStyle::kShort);
        }
    }
}

void WeaponUpgradeWindow::ClickUpgrade() {
    UserData* user = Main::m_UserData;
    GameTableManager* tables = Main::m_GameTableManager;
    if (!m_pWeaponData || !user || !tables) return;
    // The counts may have changed since the window drew them.
    UpdateWindow();
    if (!m_UpgradeEnable) {
        if (Main::m_MessageBoxManager)
            Main::m_MessageBoxManager->Add_Message(GameMessageType::NorMessage,
                                                   ErrorList::GetErrorText(kRefusedText));
        return;
    }
    // A weapon no longer owned is not upgraded (and costs nothing).
    if (user->FindWeaponShared(m_pWeaponData->m_id) != m_pWeaponData) {
        // The check compares objects, not just ids, so another weapon object found under the same
        // id also ends here, before anything is paid.
        CloseWindow();
        return;
    }
    // Uses the items and counts that UpdateWindow stored and checked above, so the price taken is
    // the price shown.
    for (size_t i = 0; i < 2; ++i)
        if (ItemTable* item = tables->Find_ITM_Table(m_NeedResourceIndex[i]))
            item->m_CurCnt -= m_NeedResourceCnt[i];
    // Must come after the payment, whose cost was based on the old count, and before the result
    // opens, because that window reads the weapon as already upgraded.
    m_pWeaponData->m_iCurUpGrade = int{m_pWeaponData->m_iCurUpGrade} + 1;
    if (Main::m_SFXManager) Main::m_SFXManager->PlaySound(kUpgradeSound);
    // A reference of its own, so the weapon handed on does not depend on this window's member once
    // it has closed.
    std::shared_ptr<WeaponData> weapon = m_pWeaponData;
    CloseWindow();
    if (Main::m_WeaponUpgradeResultWindow) Main::m_WeaponUpgradeResultWindow->OpenWindow(weapon);
    // Comes last so that it redraws with the new upgrade count and the reduced materials.
    if (Main::m_WeaponSettingWindow) Main::m_WeaponSettingWindow->UpdateWindow();
}
