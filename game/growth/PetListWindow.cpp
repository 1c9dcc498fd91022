/*
 * Keeps the pet list in step with the pet table and the profile, and pays out the collection gift.
 * OpenWindow refills the rows, totals and gift state before the panel is shown, and Update then
 * drives the scroll refresh that the refill armed. The gift rests on two numbers, the pets with a
 * rank above 0 and the profile's m_PetGiftCnt, and it is counted anew each time it is needed.
 */
#include "game/growth/PetListWindow.h"

#include <string>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "game/battle/PetStat.h"
#include "game/core/Main.h"
#include "game/economy/JewelWindow.h"
#include "game/growth/GrowthParts.h"
#include "game/growth/PetInfoWindow.h"
#include "game/profile/UserData.h"
#include "game/story/TutorialManager.h"
#include "game/tables/GameTableManager.h"
#include "game/ui/PanelShowManager.h"

int PetListWindow::SummonedPetCount() {
    if (!Main::m_GameTableManager) return 0;
    int count = 0;
    for (const auto& pet : Main::m_GameTableManager->m_PET)
        if (pet && pet->m_CurRank > 0) ++count;
    return count;
}

bool PetListWindow::IsGiftDue() {
    // Each claim raises the bar by two, so gifts can pile up: with 7 pets and a count of 0, claims
    // move the count to 2, 4 and 6, and 7 > 8 then ends the run.
    return Main::m_UserData && SummonedPetCount() > Main::m_UserData->m_PetGiftCnt + kGiftOffset;
}

void PetListWindow::OpenWindow() {
    if (m_isVisible) return;
    TutorialManager::WindowOpens(TutorialManager::Hint::PetListWindow);
    UpdatePetList();
    if (m_PanelShowManager)
        m_PanelShowManager->Show();
    else if (m_MainPanel)
        m_MainPanel->setActive(true);
    m_isVisible = true;
}

void PetListWindow::CloseWindow() {
    // Runs before the visibility test, so the pet screen is closed even when the list itself is
    // already hidden.
    if (Main::m_PetInfoWindow) Main::m_PetInfoWindow->CloseWindow();
    if (!m_isVisible) return;
    m_isVisible = false;
    if (m_PanelShowManager)
        m_PanelShowManager->Hide();
    else if (m_MainPanel)
        m_MainPanel->setActive(false);
}

void PetListWindow::UpdatePetList() {
    // Rows go back to the pool first, so the loop below can take them again.
    m_Pool.ReleaseAll();
    if (GameTableManager* tables = Main::m_GameTableManager) {
        int position = 0;
        for (const auto& pet : tables->m_PET) {
            if (!pet) continue;
            // Counting from 1000 keeps the names in table order when compared as text; plain
            // numbers would put "Slot10" before "Slot2". Empty table entries use up no number.
            if (PetListSlot* slot = m_Pool.Take("Slot" + std::to_string(1000 + position++)))
                slot->SetData(pet.get());
        }
    }
    if (PetStat* stat = Main::m_PetStat) {
        stat->UpdateTotalATK();
        stat->UpdateTotalCnt();
        if (m_TotalATKLabel)
            m_TotalATKLabel->setText(std::to_string(static_cast<int64_t>(stat->m_TotalAttackStr)));
    }
    UpdateGift();
    // The layout runs after the rows are taken and filled, and the scroll refresh is armed last,
    // for Update to carry out.
    m_Pool.Reposition();
    m_ScrollRefresh.Arm();
}

void PetListWindow::UpdateGift() {
    const int summoned = SummonedPetCount();
    const int target = (Main::m_UserData ? Main::m_UserData->m_PetGiftCnt : 0) + kGiftOffset;
    const bool due = summoned > target;
    if (m_GiftBtnSprite) m_GiftBtnSprite->setSpriteName(due ? "counter_reward_on" : "counter_reward_off");
    if (m_GiftBtn) m_GiftBtn->setIsEnabled(due);
    if (m_GiftGauge) m_GiftGauge->setValue(GrowthParts::Fraction(summoned, target));
    if (m_GiftCntLabel) m_GiftCntLabel->setText(std::to_string(summoned));
}

void PetListWindow::ClickGetGiftBtn() {
    UserData* user = Main::m_UserData;
    // The gift is tested again at the tap, so the payout doesn't depend on the button's enabled
    // state.
    if (!user || !IsGiftDue()) return;
    user->m_PetGiftCnt += kGiftStep;
    user->AddJewel(kGiftJewels);
    if (Main::m_JewelWindow) Main::m_JewelWindow->OpenWindow();
    // Comes after the count was raised, so the button goes off unless a further gift is already
    // due.
    UpdateGift();
}

void PetListWindow::Update() {
    m_ScrollRefresh.Tick(engine::Engine::current().time().deltaTime);
}
