/*
 * Runs the lottery itself: takes the jewels, rolls a grade, picks a pet, credits the card and
 * hands it to the result window. A manual and an automatic draw both go through ClickGotcha, which
 * schedules the next draw itself, so a series is a chain of single draws with at most one pending,
 * held in m_AutoDrawCall. The offer only sets the name and picture here; price and odds are
 * constants.
 */
#include "game/economy/GotchaWindow.h"

#include <vector>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/battle/BattleRandom.h"
#include "game/battle/StageManager.h"
#include "game/core/ErrorList.h"
#include "game/core/Main.h"
#include "game/core/MessageBoxManager.h"
#include "game/economy/GotchaResultWindow.h"
#include "game/economy/ShopCaptions.h"
#include "game/profile/UserData.h"
#include "game/story/TutorialManager.h"
#include "game/tables/GameTableManager.h"
#include "game/tables/QuestCounter.h"
#include "game/ui/PanelShowManager_Scale.h"

void GotchaWindow::OpenWindow(ShopTable* _pSHT) {
    TutorialManager::WindowOpens(TutorialManager::Hint::GotchaWindow);
    m_pSHT = _pSHT;
    if (m_OfferName) m_OfferName->setText(_pSHT ? ShopCaptions::InLanguage(_pSHT->itemname) : "");
    if (m_OfferImage && _pSHT) m_OfferImage->setSpriteName(ShopCaptions::InLanguage(_pSHT->ShopImageName));
    const bool wasVisible = m_isVisible;
    m_isVisible = true;
    // A second call while open swaps the offer without replaying the pop-up.
    if (wasVisible) return;
    if (m_PanelShowManager)
        m_PanelShowManager->Show();
    else if (m_MainPanel)
        m_MainPanel->setActive(true);
}

void GotchaWindow::OnDestroy() {
    // The scheduled call holds a raw this pointer and has no owning target, so it must not outlive
    // the window.
    CancelAutoDraw();
}

void GotchaWindow::CloseWindow() {
    if (!m_isVisible) return;
    m_isVisible = false;
    // The series belongs to this screen: it never goes on behind it.
    if (Main::m_GotchaResultWindow) Main::m_GotchaResultWindow->CloseWindow();
    // Still needed when the result window is missing or already hidden, as its CloseWindow then
    // cancels nothing.
    CancelAutoDraw();
    if (m_PanelShowManager)
        m_PanelShowManager->Hide();
    else if (m_MainPanel)
        m_MainPanel->setActive(false);
}

void GotchaWindow::ClickGotcha() {
    UserData* user = Main::m_UserData;
    if (!user) return;
    // A manual draw replaces a pending one instead of adding to it, and a draw refused for lack of
    // jewels ends the series.
    CancelAutoDraw();
    if (int64_t{user->m_HaveJewel} < kDrawPrice) {
        if (Main::m_MessageBoxManager)
            Main::m_MessageBoxManager->Add_Message(GameMessageType::NorMessage,
                                                   ErrorList::GetErrorText(kTextNotEnoughJewels));
        return;
    }
    user->AddJewel(-kDrawPrice);
    GetPetCard();
    QuestCounter::AddQuestCnt(QuestCounter::kCardDraw, 1);
    if (Main::m_GotchaResultWindow && Main::m_GotchaResultWindow->IsAutoOn()) ScheduleAutoDraw();
}

int GotchaWindow::RollGrade() {
    // The order is part of the odds, as each try is reached only when those before it fail: grade
    // 5 comes up 1 time in 80, grade 4 in 79/80 x 1/40, about 2.5%. About 82% pass the first four
    // tries and get grade 1, from the last try or from the fallback.
    for (int i = 0; i < kTries; ++i)
        if (BattleRandom::Range(0, kTryRange[i]) == 1) return kTryGrade[i];
    return kFallbackGrade;
}

PetTable* GotchaWindow::PickPet(int grade) {
    if (!Main::m_GameTableManager) return nullptr;
    std::vector<PetTable*> ofGrade;
    for (const auto& pet : Main::m_GameTableManager->m_PET)
        if (pet && pet->m_iGrade == grade) ofGrade.push_back(pet.get());
    // Must precede the roll, which would otherwise index into an empty list.
    if (ofGrade.empty()) return nullptr;
    return ofGrade[static_cast<size_t>(BattleRandom::Range(0, static_cast<int>(ofGrade.size())))];
}

void GotchaWindow::GetPetCard() {
    m_iGetCardGrade = RollGrade();
    PetTable* pet = PickPet(m_iGetCardGrade);
    if (!pet) {
        // The table is checked to hold every grade; a damaged one costs the player nothing.
        engine::Log::error("card lottery: no pet of grade " + std::to_string(m_iGetCardGrade) +
                           "; the jewels are given back");
        if (Main::m_UserData) Main::m_UserData->AddJewel(kDrawPrice);
        return;
    }
    // Credited before the result window opens, since that window reads the card count from the pet
    // table.
    if (Main::m_UserData) Main::m_UserData->AddPetCard(pet->m_Index);
    if (Main::m_GotchaResultWindow) Main::m_GotchaResultWindow->OpenWindow(pet->m_Index);
    if (m_iGetCardGrade >= kSaveFromGrade && Main::m_UserData) Main::m_UserData->SaveData();
}

void GotchaWindow::ScheduleAutoDraw() {
    CancelAutoDraw();
    m_AutoDrawCall = engine::Engine::current()
                         .tweens()
                         .delayedCall(static_cast<float>(m_iGetCardGrade), [this] { RunScheduledDraw(); })
                         .id();
}

void GotchaWindow::CancelAutoDraw() {
    if (m_AutoDrawCall == 0) return;
    // At shutdown the engine may already be gone; then only the id is cleared.
    if (engine::Engine::hasCurrent()) engine::Engine::current().tweens().cancel(m_AutoDrawCall);
    m_AutoDrawCall = 0;
}

bool GotchaWindow::AutoDrawStillWanted() {
    const GotchaResultWindow* result = Main::m_GotchaResultWindow;
    const StageManager* stage = Main::m_StageManager;
    // Having no stage manager counts as being in the lobby.
    const bool inLobby = !stage || stage->GetState() == STAGESTATE::NONE;
    return result && result->m_isVisible && result->IsAutoOn() && inLobby;
}

void GotchaWindow::RunScheduledDraw() {
    // This call is already running, so its id is dropped before ClickGotcha, which would otherwise
    // try to cancel it.
    m_AutoDrawCall = 0;
    if (!m_isVisible || !AutoDrawStillWanted()) {
        if (Main::m_GotchaResultWindow) Main::m_GotchaResultWindow->SetAuto(false);
        return;
    }
    ClickGotcha();
}
