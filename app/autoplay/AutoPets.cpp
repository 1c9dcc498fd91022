#include "app/autoplay/AutoPets.h"

#include "app/autoplay/AutoGrowthScreens.h"
#include "app/autoplay/AutoTap.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/Main.h"
#include "game/growth/ChangeCardSlot.h"
#include "game/growth/ChangeCardWindow.h"
#include "game/growth/PetInfoWindow.h"
#include "game/growth/PetListSlot.h"
#include "game/growth/PetListWindow.h"
#include "game/growth/PetPassiveFirstShowWindow.h"
#include "game/lobby/LobbyWindow.h"
#include "game/profile/UserData.h"
#include "game/tables/GameTableManager.h"

namespace {

bool IsActive(const PetTable& pet) {
    return Main::m_UserData && int{Main::m_UserData->m_SelectedPetIndex} == pet.m_Index;
}

// A card tapped where it lies; a card scrolled out of the list's view is opened by its own handler,
// as the list's scrolling would bring it under the finger.
bool TapRow(PetListSlot& row) {
    engine::GameObject* list = Main::m_PetListWindow->m_MainPanel;
    if (AutoGrowthScreens::InView(row.m_BtnObj, list->findPath("Card/ScrollView")))
        return AutoTap::Tap(row.m_BtnObj);
    row.ClickBtn();
    return true;
}

}  // namespace

PetTable* AutoPets::StrongestPet() {
    if (!Main::m_GameTableManager) return nullptr;
    PetTable* best = nullptr;
    for (const auto& pet : Main::m_GameTableManager->m_PET)
        if (pet && pet->m_CurRank > 0 && (!best || pet->GetATK() > best->GetATK())) best = pet.get();
    return best;
}

PetTable* AutoPets::AffordablePet() {
    if (!Main::m_GameTableManager) return nullptr;
    for (const auto& pet : Main::m_GameTableManager->m_PET)
        if (pet && pet->m_HaveCardCnt >= PetListSlot::CardsForNextStep(*pet)) return pet.get();
    return nullptr;
}

// What the pet list is wanted for now: a pet to summon or rank up, else the strongest pet when it is
// not the active one.
PetTable* AutoPets::Target() const {
    if (PetTable* pet = AffordablePet()) return pet;
    PetTable* strongest = StrongestPet();
    return strongest && !IsActive(*strongest) ? strongest : nullptr;
}

bool AutoPets::Act(bool inLobby) {
    if (!Main::m_PetListWindow || !Main::m_PetInfoWindow) return false;
    if (HandleReveal()) return true;
    if (Main::m_PetInfoWindow->m_isVisible) return OnPetScreen();
    PetTable* target = Target();
    if (target || PetListWindow::IsGiftDue()) return OnPetList(target);
    if (inLobby && Exchange()) return true;
    return CloseScreens();
}

bool AutoPets::HandleReveal() {
    PetPassiveFirstShowWindow* reveal = Main::m_PetPassiveFirstShowWindow;
    if (!reveal || !reveal->m_isVisible) return false;
    if (AutoGrowthScreens::Settled(reveal->m_MainPanel)) AutoTap::Tap(reveal->m_OkBtn);
    return true;
}

// On the pet screen: summon or rank up when affordable, use the pet when it is the strongest, else
// close it. While a summon or a rank-up runs it waits.
bool AutoPets::OnPetScreen() {
    PetInfoWindow* screen = Main::m_PetInfoWindow;
    if (screen->m_Summoning || screen->m_Upgrading) return true;
    if (!AutoGrowthScreens::Settled(screen->m_MainPanel)) return true;
    PetTable* pet = screen->m_pPET;
    if (screen->m_SummonEnable && AutoTap::Tap(screen->m_SummonBtn)) {
        ++tally_.summons;
        return true;
    }
    if (screen->m_UpgradeEnable && AutoTap::Tap(screen->m_UpgradeBtn)) {
        ++tally_.rankUps;
        return true;
    }
    if (pet && pet == StrongestPet() && !IsActive(*pet) && AutoTap::Tap(screen->m_UseBtn)) return true;
    return AutoTap::Tap(AutoGrowthScreens::CloseButton(screen->m_MainPanel));
}

bool AutoPets::OnPetList(PetTable* target) {
    PetListWindow* list = Main::m_PetListWindow;
    if (!list->m_isVisible) return AutoTap::Tap(AutoGrowthScreens::MenuButton("PetBtn"));
    if (!AutoGrowthScreens::Settled(list->m_MainPanel)) return true;
    if (PetListWindow::IsGiftDue() && list->m_GiftBtn) {
        ++tally_.gifts;
        return AutoTap::Tap(&list->m_GiftBtn->gameObject());
    }
    for (PetListSlot* row : list->m_Pool.UsedSlots())
        if (row->m_pPET == target) return TapRow(*row);
    return false;
}

// In the lobby: one more card of the active pet for pet change cards, while they pay for it.
bool AutoPets::Exchange() {
    ChangeCardWindow* exchange = Main::m_ChangeCardWindow;
    PetTable* pet = StrongestPet();
    if (!exchange || !pet || !IsActive(*pet)) return false;
    const bool affordable = ChangeCardWindow::OwnedChangeCards() >= ChangeCardSlot::Price(pet->m_iGrade);
    if (!exchange->m_isVisible) {
        if (!affordable || !Main::m_LobbyWindow || !Main::m_LobbyWindow->m_MainPanel) return false;
        return AutoTap::Tap(Main::m_LobbyWindow->m_MainPanel->find("ChangePetBtn"));
    }
    if (!AutoGrowthScreens::Settled(exchange->m_MainPanel)) return true;
    if (!affordable) return AutoTap::Tap(AutoGrowthScreens::CloseButton(exchange->m_MainPanel));
    for (ChangeCardSlot* row : exchange->m_Pool.UsedSlots()) {
        if (row->m_pPET != pet) continue;
        ++tally_.exchanges;
        if (AutoGrowthScreens::InView(row->m_BuyBtn, exchange->m_MainPanel->findPath("Card/ScrollView")))
            return AutoTap::Tap(row->m_BuyBtn);
        row->ClickBuy();
        return true;
    }
    return false;
}

bool AutoPets::CloseScreens() {
    if (Main::m_ChangeCardWindow && Main::m_ChangeCardWindow->m_isVisible)
        return AutoTap::Tap(AutoGrowthScreens::CloseButton(Main::m_ChangeCardWindow->m_MainPanel));
    if (Main::m_PetListWindow->m_isVisible) return AutoTap::Tap(AutoGrowthScreens::MenuButton("PetBtn"));
    return false;
}
