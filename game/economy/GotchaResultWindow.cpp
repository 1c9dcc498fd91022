/*
 * Presents the card that GotchaWindow has just drawn and carries the switch that keeps a series of
 * draws going. GotchaWindow calls OpenWindow after each credited card, and the draw-again button
 * leads back into GotchaWindow, so the window is often refilled while it is already open. It never
 * pays or rolls itself; it only reads the pet table and reports the switch.
 */
#include "game/economy/GotchaResultWindow.h"

#include <cmath>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"
#include "game/core/ErrorList.h"
#include "game/core/Main.h"
#include "game/core/SFXManager.h"
#include "game/economy/GotchaWindow.h"
#include "game/tables/GameTableManager.h"
#include "game/ui/PanelShowManager_Scale.h"

std::string GotchaResultWindow::AttackText(const PetTable& pet) {
    return std::to_string(static_cast<int64_t>(std::trunc(pet.GetATK())));
}

std::string GotchaResultWindow::CardText(const PetTable& pet) {
    // A pet at rank 3 with 2 cards gives "2/4": the next step needs one card more than the current
    // rank.
    return std::to_string(int{pet.m_HaveCardCnt}) + "/" + std::to_string(int{pet.m_CurRank} + 1);
}

void GotchaResultWindow::OpenWindow(int _GotchaItemIndex) {
    m_GotchaItemIndex = _GotchaItemIndex;
    const PetTable* pet =
        Main::m_GameTableManager ? Main::m_GameTableManager->Find_PET_Table(_GotchaItemIndex) : nullptr;
    if (m_SummonEffect) {
        // Switching off first gives every draw a fresh activation. After an earlier draw the
        // effect can still be active, and setActive(true) alone would then change nothing.
        m_SummonEffect->setActive(false);
        m_SummonEffect->setActive(true);
    }
    if (Main::m_SFXManager) Main::m_SFXManager->PlaySound(kSound);
    m_PetRow.SetVisible(false);
    // A repeated draw arrives with the window already up, so the pop-up animation is not played
    // again.
    if (!m_isVisible) {
        if (m_PanelShowManager)
            m_PanelShowManager->Show();
        else if (m_MainPanel)
            m_MainPanel->setActive(true);
    }
    m_isVisible = true;
    if (!pet) return;
    Fill(*pet);
    // The card comes out of the effect a moment later; the panel owns the call.
    engine::GameObject* target = m_PetRow.m_Root ? m_PetRow.m_Root->parent() : nullptr;
    engine::Engine::current().tweens().delayedCall(
        kPetRowDelay, [this] { m_PetRow.SetVisible(true); }, target);
}

void GotchaResultWindow::Fill(const PetTable& pet) {
    m_PetRow.SetIndex(pet.m_Index);
    const size_t language = static_cast<size_t>(ErrorList::CurrentLanguageIndex());
    if (m_NameLabel) m_NameLabel->setText(pet.m_Name[language]);
    if (m_RankLabel) m_RankLabel->setText(std::to_string(int{pet.m_CurRank}));
    // The attack the pet has at its rank, not its grade's base attack.
    if (m_AttackLabel) m_AttackLabel->setText(AttackText(pet));
    if (m_CardLabel) m_CardLabel->setText(CardText(pet));
    if (m_CardGauge) {
        const float needed = static_cast<float>(int{pet.m_CurRank} + 1);
        // Uses the same figures as CardText: 2 cards of 4 fill half, while 6 of 4 would give 1.5
        // and are capped at a full gauge.
        m_CardGauge->setValue(std::min(1.f, static_cast<float>(int{pet.m_HaveCardCnt}) / needed));
    }
    FillPassives(pet);
}

void GotchaResultWindow::FillPassives(const PetTable& pet) {
    const size_t language = static_cast<size_t>(ErrorList::CurrentLanguageIndex());
    for (int i = 0; i < kPassiveRows; ++i) {
        PassiveRow& row = m_PassiveSlot[static_cast<size_t>(i)];
        const PassiveTable* passive =
            i < pet.m_iGrade && Main::m_GameTableManager
                ? Main::m_GameTableManager->Find_PSV_Table(pet.m_PassiveIndex[static_cast<size_t>(i)])
                : nullptr;
        if (row.root) row.root->setActive(passive != nullptr);
        if (!passive) continue;
        if (row.name) row.name->setText(passive->m_Name[language]);
        if (row.description) row.description->setText(passive->m_Desciption[language]);
    }
}

void GotchaResultWindow::CloseWindow() {
    if (!m_isVisible) return;
    m_isVisible = false;
    if (Main::m_GotchaWindow) Main::m_GotchaWindow->CancelAutoDraw();
    // The switch must not stay on behind a closed window, or the next draw from the draw screen
    // would start a series by itself.
    SetAuto(false);
    if (m_PanelShowManager)
        m_PanelShowManager->Hide();
    else if (m_MainPanel)
        m_MainPanel->setActive(false);
}

void GotchaResultWindow::ClickGotcha() {
    if (Main::m_GotchaWindow) Main::m_GotchaWindow->ClickGotcha();
}

bool GotchaResultWindow::IsAutoOn() const {
    // A missing switch counts as off.
    return m_AutoCheckBox && m_AutoCheckBox->value();
}

void GotchaResultWindow::SetAuto(bool on) {
    if (m_AutoCheckBox) m_AutoCheckBox->setValue(on);
}
