/*
 * Shows one weapon with its rolled yields, then removes it and credits those yields after a timed
 * gauge. OpenWindow stores the weapon and calls UpdateWindow, which rolls the amounts and fills
 * the slots. ClickDestoryBtn starts the gauge and a delayed call that carries copies of the
 * weapon, items and yields to DestoryingComplete. That method works on the copies and touches this
 * window's display only if the same weapon is still shown.
 */
#include "game/growth/DestoryWeaponResultWindow.h"

#include <string>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/core/ErrorList.h"
#include "game/core/Main.h"
#include "game/core/SFXManager.h"
#include "game/growth/DestroyInvenWindow.h"
#include "game/growth/ItemListSlot.h"
#include "game/growth/WeaponMaterials.h"
#include "game/growth/WeaponParts.h"
#include "game/growth/WeaponSettingWindow.h"
#include "game/growth/WeaponSlot.h"
#include "game/profile/UserData.h"
#include "game/profile/WeaponData.h"
#include "game/story/TutorialManager.h"
#include "game/tables/GameTableManager.h"
#include "game/tables/QuestCounter.h"

void DestoryWeaponResultWindow::OpenWindow(std::shared_ptr<WeaponData> _pWeaponData) {
    if (!_pWeaponData) return;
    TutorialManager::WindowOpens(TutorialManager::Hint::DestoryInvenWindow);
    m_NeedResourceCnt = {0, 0};
    m_Destorying = false;
    if (m_Gauge) {
        // Stops a gauge still running from an earlier opening, which would otherwise overwrite the
        // 0 set next. The pending DestoryingComplete call belongs to the window's own object, so
        // it is not cancelled here.
        engine::Engine::current().tweens().cancelAll(m_Gauge->gameObject());
        m_Gauge->setValue(0);
    }
    m_pWeaponData = std::move(_pWeaponData);
    // Needs m_pWeaponData set above, since UpdateWindow returns at once without a weapon.
    UpdateWindow();
    m_Frame.Open();
    m_isVisible = true;
    if (m_WeaponRoot) m_WeaponRoot->setActive(true);
    if (m_ResultRoot) m_ResultRoot->setActive(false);
    if (m_DestroyingRoot) m_DestroyingRoot->setActive(false);
    if (m_DestroyButton) m_DestroyButton->setIsEnabled(true);
}

void DestoryWeaponResultWindow::CloseWindow() {
    if (!m_isVisible) return;
    m_Frame.Close();
    m_isVisible = false;
}

void DestoryWeaponResultWindow::UpdateWindow() {
    if (!m_pWeaponData) return;
    const WeaponData& weapon = *m_pWeaponData;
    const WeaponTable* kind =
        Main::m_GameTableManager ? Main::m_GameTableManager->Find_WPT_Table(weapon.m_WPTIndex) : nullptr;
    const size_t language = static_cast<size_t>(ErrorList::CurrentLanguageIndex());
    if (m_WeaponSlot) m_WeaponSlot->SetData(weapon.m_WPTIndex);
    if (m_NameLabel) m_NameLabel->setText(kind ? kind->ItemName[language] : "");
    // A kind the table lacks has no element: only the first material comes back.
    m_NeedResourceIndex =
        kind ? WeaponMaterials::Items(*kind) : WeaponMaterials::Pair{WeaponMaterials::kFirstMaterialItem, -1};
    // Each call rolls again, so calling UpdateWindow while the window is open changes the yields
    // that a later tap will pay.
    const WeaponMaterials::Pair rolled = WeaponMaterials::RollDestroyYield(weapon.m_iCurUpGrade);
    for (size_t i = 0; i < 2; ++i) {
        // An index of -1 means no such material: its yield becomes 0 and its slot is hidden. For a
        // weapon without a table row this leaves only slot 0 visible.
        m_NeedResourceCnt[i] = m_NeedResourceIndex[i] >= 0 ? rolled[i] : 0;
        if (!m_ResultSlots[i]) continue;
        m_ResultSlots[i]->gameObject().setActive(m_NeedResourceIndex[i] >= 0);
        m_ResultSlots[i]->SetData(m_NeedResourceIndex[i]);
        if (m_ResultSlots[i]->m_CntLabel)
            m_ResultSlots[i]->m_CntLabel->setText("x" + std::to_string(m_NeedResourceCnt[i]));
    }
}

void DestoryWeaponResultWindow::ClickDestoryBtn() {
    if (m_Destorying || !m_pWeaponData) return;
    // Stays true after the dismantling ends; only OpenWindow clears it, so a second tap on the
    // result view does nothing.
    m_Destorying = true;
    if (m_DestroyButton) m_DestroyButton->setIsEnabled(false);
    if (m_DestroyingRoot) m_DestroyingRoot->setActive(true);
    WeaponParts::Restart(m_DestroyEffect);
    auto& tweens = engine::Engine::current().tweens();
    if (m_Gauge) {
        engine::Slider* gauge = m_Gauge;
        tweens.value(&gauge->gameObject(), 0, 1, kDestroySeconds)
            .onUpdate([gauge](float value) { gauge->setValue(value); })
            .runWhileInactive();
    }
    // What was confirmed is what is destroyed, whatever the window shows a second later.
    tweens
        .delayedCall(
            kDestroySeconds,
            [this, weapon = m_pWeaponData, items = m_NeedResourceIndex, yields = m_NeedResourceCnt] {
                DestoryingComplete(weapon, items, yields);
            },
            &gameObject())
        .runWhileInactive();
}

void DestoryWeaponResultWindow::DestoryingComplete(const std::shared_ptr<WeaponData>& weapon,
                                                   const std::array<int, 2>& items,
                                                   const std::array<int, 2>& yields) {
    UserData* user = Main::m_UserData;
    if (!weapon || !user) return;
    // The removal decides everything that follows in this block: if it fails, no materials, quest
    // count or sound are given.
    if (user->RemoveWeapon(weapon->m_id)) {
        for (size_t i = 0; i < 2; ++i)
            if (items[i] >= 0 && yields[i] > 0) user->AddItem(items[i], yields[i]);
        QuestCounter::AddQuestCnt(QuestCounter::kWeaponDestroy, 1);
        if (Main::m_SFXManager) Main::m_SFXManager->PlaySound(kDestroySound);
    }
    // Both lists are refilled even when the removal failed. Hidden windows are skipped.
    if (Main::m_DestroyInvenWindow && Main::m_DestroyInvenWindow->m_isVisible)
        Main::m_DestroyInvenWindow->UpdateWindow();
    if (Main::m_WeaponSettingWindow && Main::m_WeaponSettingWindow->m_isVisible)
        Main::m_WeaponSettingWindow->UpdateWindow();
    // Compares the pointers: if the window was reopened for another weapon meanwhile, its view
    // must not flip to the result.
    if (weapon != m_pWeaponData) return;
    if (m_WeaponRoot) m_WeaponRoot->setActive(false);
    if (m_DestroyingRoot) m_DestroyingRoot->setActive(false);
    if (m_ResultRoot) m_ResultRoot->setActive(true);
}
