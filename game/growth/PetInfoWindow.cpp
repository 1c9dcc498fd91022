/*
 * Shows one pet's details and decides which actions the player may take on it. OpenWindow resets
 * what an earlier visit left behind, stores the pet, builds its model and calls UpdateWindow
 * before the panel appears. UpdateWindow derives everything that depends on rank and cards, so it
 * must run again after either changes. The summon and rank-up flags also act as a lock: while one
 * is set, closing and changing the active pet are refused.
 */
#include "game/growth/PetInfoWindow.h"

#include <algorithm>
#include <string>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/model/Model.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "game/battle/CharSortOrderController.h"
#include "game/core/CommonFuctions.h"
#include "game/core/ErrorList.h"
#include "game/core/Main.h"
#include "game/growth/GrowthParts.h"
#include "game/growth/PassiveSlot.h"
#include "game/growth/PetListSlot.h"
#include "game/growth/PetListWindow.h"
#include "game/profile/UserData.h"
#include "game/story/TutorialManager.h"
#include "game/ui/PanelShowManager_Scale.h"

namespace {

// Hiding a button with the default argument also sets it back to enabled, so a disabled state does
// not linger from an earlier refresh.
void ShowButton(engine::GameObject* button, bool shown, bool enabled = true) {
    if (!button) return;
    button->setActive(shown);
    if (auto* b = button->getComponent<engine::Button>()) b->setIsEnabled(enabled);
}

// The grade strip is 26 units wide per star (plus 4) and 30 high.
void ShowGrade(engine::Sprite* sprite, int grade) {
    if (!sprite) return;
    sprite->setSpriteName(CommonFuctions::GetGradeSpriteFileName(grade));
    const float height = sprite->size().y;
    // Keeps the current height and scales the width to the star count. At height 26, grade 3 gives
    // 26 * (78 + 4) / 30, about 71. Grades below 1 are sized as one star, so the width never
    // collapses.
    sprite->setSize({height * (26.f * static_cast<float>(std::max(grade, 1)) + 4.f) / 30.f, height});
}

}  // namespace

void PetInfoWindow::OpenWindow(PetTable* _pPET) {
    // A second call while the screen is open is ignored, so it cannot swap the pet under a running
    // action.
    if (m_isVisible || !_pPET) return;
    TutorialManager::WindowOpens(TutorialManager::Hint::PetInfoWindow);
    GrowthParts::Hide(m_SummonEffect);
    GrowthParts::Hide(m_SummonCompleteEffect);
    GrowthParts::Hide(m_UpgradeEffect);
    GrowthParts::Hide(m_UpgradeCompleteEffect);
    HideProgress();
    // CloseWindow, ClickUse and ClickUnUse all refuse while either flag is set, so both must start
    // out false.
    m_Summoning = m_Upgrading = false;
    m_pPET = _pPET;
    const size_t language = static_cast<size_t>(ErrorList::CurrentLanguageIndex());
    if (m_ElementSprite)
        m_ElementSprite->setSpriteName(CommonFuctions::GetElementSpriteFileName(_pPET->m_iElementType));
    if (m_NameLabel) m_NameLabel->setText(_pPET->m_Name[language]);
    ShowGrade(m_GradeSprite, _pPET->m_iGrade);
    ShowModel();
    UpdateWindow();
    if (m_PanelShowManager)
        m_PanelShowManager->Show();
    else if (m_MainPanel)
        m_MainPanel->setActive(true);
    m_isVisible = true;
}

void PetInfoWindow::CloseWindow() {
    if (!m_isVisible || IsBusy()) return;
    m_isVisible = false;
    if (m_PanelShowManager)
        m_PanelShowManager->Hide();
    else if (m_MainPanel)
        m_MainPanel->setActive(false);
}

void PetInfoWindow::ShowModel() {
    if (!m_ModelRoot || !m_pPET) return;
    // The new model is shown right away, so a return still scheduled from an earlier summon has
    // nothing left to do.
    if (m_ModelBackCall) engine::Engine::current().tweens().cancel(m_ModelBackCall);
    m_ModelBackCall = 0;
    // Clears the previous pet's model, which would otherwise share the spot with the new one. The
    // root is then switched on because ClickSummon may have left it off.
    m_ModelRoot->destroyChildren();
    m_ModelRoot->setActive(true);
    engine::Model::instantiate(*m_ModelRoot, m_pPET->m_ModelingFileName);
    // Runs after the model is created so that the sort order covers its parts.
    if (m_CharSortOrderController) m_CharSortOrderController->UpdateSortOrder();
}

void PetInfoWindow::UpdateWindow() {
    PetTable* pet = m_pPET;
    if (!pet) return;
    const int rank = std::max(int{pet->m_CurRank}, 0);
    const int held = std::max(int{pet->m_HaveCardCnt}, 0);
    const int need = PetListSlot::CardsForNextStep(*pet);
    const int grade = pet->m_iGrade;
    for (size_t row = 0; row < m_PassiveSlot.size(); ++row) {
        PassiveSlot* slot = m_PassiveSlot[row];
        if (!slot) continue;
        // A pet has as many passive rows as its grade: grade 3 shows rows 0, 1 and 2 and hides 3
        // and 4.
        const bool shown = static_cast<int>(row) < grade;
        slot->gameObject().setActive(shown);
        if (shown) slot->SetData(pet->m_PassiveIndex[row], rank, static_cast<int>(row));
    }
    if (m_RankLabel) m_RankLabel->setText(std::to_string(rank));
    if (m_AttackLabel) m_AttackLabel->setText(std::to_string(static_cast<int64_t>(pet->GetATK())));
    if (m_CardLabel)
        m_CardLabel->setText(
            CommonFuctions::FormatText("{0}/{1}", {std::to_string(held), std::to_string(need)}));
    if (m_CardGauge) m_CardGauge->setValue(GrowthParts::Fraction(held, need));

    // Everything is hidden first and only the fitting buttons are switched back on, so the early
    // return for rank 0 leaves no stale button behind.
    m_SummonEnable = m_UpgradeEnable = false;
    ShowButton(m_SummonBtn, false);
    ShowButton(m_UpgradeBtn, false);
    ShowButton(m_UseBtn, false);
    ShowButton(m_UnUseBtn, false);
    // Rank 0 means not summoned yet. Only the summon button appears, greyed out without a card,
    // and such a pet cannot be ranked up or used.
    if (rank == 0) {
        m_SummonEnable = held >= 1;
        ShowButton(m_SummonBtn, true, m_SummonEnable);
        return;
    }
    m_UpgradeEnable = held >= need;
    ShowButton(m_UpgradeBtn, true, m_UpgradeEnable);
    const bool active = Main::m_UserData && int{Main::m_UserData->m_SelectedPetIndex} == pet->m_Index;
    ShowButton(m_UseBtn, !active);
    ShowButton(m_UnUseBtn, active);
}

void PetInfoWindow::ClickUse() {
    if (!m_pPET || IsBusy() || m_pPET->m_CurRank <= 0 || !Main::m_UserData) return;
    // Selection is stored by pet index, the same value UpdateWindow compares to choose between the
    // use and stop-using buttons.
    Main::m_UserData->m_SelectedPetIndex = m_pPET->m_Index;
    if (Main::m_PetListWindow) Main::m_PetListWindow->CloseWindow();
    CloseWindow();
}

void PetInfoWindow::ClickUnUse() {
    if (IsBusy() || !Main::m_UserData) return;
    // -1 is the stored value for having no active pet.
    Main::m_UserData->m_SelectedPetIndex = -1;
    if (Main::m_PetListWindow) Main::m_PetListWindow->CloseWindow();
    CloseWindow();
}
