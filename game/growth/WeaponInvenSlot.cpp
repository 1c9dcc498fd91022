/*
 * Fills the weapon lists with rows and turns a tap on a row into the action of the list it sits
 * in. FillWithInventory returns the old rows to the pool and takes one per listed weapon, and
 * SetData gives the row its weapon, which ClickBtn later hands on. A row does not know its list:
 * the tap is routed by the m_isVisible flags of the three list windows, so only one of them should
 * be visible at a time.
 */
#include "game/growth/WeaponInvenSlot.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/battle/WeaponStat.h"
#include "game/core/Main.h"
#include "game/core/WindowParts.h"
#include "game/growth/DestoryWeaponResultWindow.h"
#include "game/growth/DestroyInvenWindow.h"
#include "game/growth/GrowthStyle.h"
#include "game/growth/WeaponEnchantWindow.h"
#include "game/growth/WeaponInvenWindow.h"
#include "game/growth/WeaponSettingInvenWindow.h"
#include "game/growth/WeaponSlot.h"
#include "game/profile/UserData.h"
#include "game/profile/WeaponData.h"
#include "game/tables/GameTableManager.h"
#include "game/ui/ButtonScale.h"

void WeaponInvenSlot::SetData(std::shared_ptr<WeaponData> _pWeaponData) {
    m_pWeaponData = std::move(_pWeaponData);
    if (!m_pWeaponData) return;
    if (m_WeaponSlot) m_WeaponSlot->SetData(m_pWeaponData->m_WPTIndex);
    // The weapon stores experience, so the level is derived from it on each fill. Without
    // Main::m_WeaponStat the row shows level 1.
    const int level = Main::m_WeaponStat ? Main::m_WeaponStat->GetLevel(m_pWeaponData->m_iCurExp) : 1;
    if (m_LevelLabel) m_LevelLabel->setText("Lv." + std::to_string(level));
}

void WeaponInvenSlot::ClickBtn() {
    if (!m_pWeaponData) return;
    if (Main::m_WeaponInvenWindow && Main::m_WeaponInvenWindow->m_isVisible) {
        // An unknown kind ends the tap here; the other lists are not tried.
        const bool known =
            Main::m_GameTableManager && Main::m_GameTableManager->Find_WPT_Table(m_pWeaponData->m_WPTIndex);
        if (known && Main::m_WeaponEnchantWindow) Main::m_WeaponEnchantWindow->OpenWindow(m_pWeaponData, -1);
    } else if (Main::m_DestroyInvenWindow && Main::m_DestroyInvenWindow->m_isVisible) {
        if (Main::m_DestoryWeaponResultWindow) Main::m_DestoryWeaponResultWindow->OpenWindow(m_pWeaponData);
    } else if (Main::m_WeaponSettingInvenWindow && Main::m_WeaponSettingInvenWindow->m_isVisible) {
        Main::m_WeaponSettingInvenWindow->SetWeapon(*m_pWeaponData);
    }
}

WeaponInvenSlot* WeaponInvenSlot::Build(engine::GameObject& grid) {
    engine::GameObject& row = grid.createChild("WeaponInvenSlot");
    auto& slot = row.addComponent<WeaponInvenSlot>();
    slot.m_WeaponSlot = &WeaponSlot::Build(row, {.position = {0, 14, 0}, .size = 104});
    slot.m_LevelLabel = &WindowParts::AddLabel(
        row, {.name = "Level", .fontSize = 24, .position = {0, -58, 0}, .depth = 5, .size = {108, 0}});
    slot.m_LevelLabel->setBold(true);
    slot.m_LevelLabel->setColor(GrowthStyle::kCream);
    slot.m_LevelLabel->setShadow(true, GrowthStyle::kTextShadow);
    auto& button = row.addComponent<engine::Button>();
    // The 114 by 150 cell less 6 gives a touch area of 108 by 144, so neighbouring rows keep a gap
    // between them.
    button.hitSize = {kCellWidth - 6, kCellHeight - 6};
    button.addOnClick([&slot] { slot.ClickBtn(); });
    row.addComponent<ButtonScale>();
    row.setActive(false);
    return &slot;
}

void WeaponInvenSlot::FillWithInventory(ListSlotPool<WeaponInvenSlot>& pool, const UserData* user,
                                        const WeaponFilter& leaveOut) {
    pool.ReleaseAll();
    if (user)
        for (size_t position = 0; position < user->m_WeaponInven.size(); ++position) {
            const std::shared_ptr<WeaponData>& weapon = user->m_WeaponInven[position];
            if (!weapon || (leaveOut && leaveOut(*weapon))) continue;
            // The base of 100 keeps the names three digits long, so as text they sort in bag order
            // up to position 899: Slot102 comes before Slot110, while Slot2 would come after
            // Slot10.
            if (WeaponInvenSlot* row = pool.Take("Slot" + std::to_string(100 + position)))
                row->SetData(weapon);
        }
    pool.Reposition();
}
