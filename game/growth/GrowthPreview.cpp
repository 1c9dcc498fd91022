#include "game/growth/GrowthPreview.h"

#include <functional>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "game/battle/BattleStats.h"
#include "game/battle/MyStat.h"
#include "game/battle/PetStat.h"
#include "game/core/Main.h"
#include "game/growth/ChangeCardWindow.h"
#include "game/growth/EnchantUpValueTextManager.h"
#include "game/growth/MyCharInfoWindow.h"
#include "game/growth/PetInfoWindow.h"
#include "game/growth/PetListWindow.h"
#include "game/growth/PetPassiveFirstShowWindow.h"
#include "game/growth/SkillInfoWindow.h"
#include "game/net/PHPServerLayer.h"
#include "game/profile/UserData.h"
#include "game/tables/GameTableManager.h"

namespace {

constexpr int kPreviewLevel = 12;
constexpr int kPreviewPoints = 2000000;
constexpr int kPreviewChangeCards = 50;
constexpr int kGreyPetWithACard = 2;
constexpr int kRevealPet = 12;

// Window previews may run without the scene's managers: the tables and the stat holders are then
// made for the preview (a disabled table manager, so its start-up does not read them again).
void EnsureScene(engine::GameObject& windowRoot) {
    if (!Main::m_GameTableManager) {
        GameTableManager& tables = GameTableManager::Build(windowRoot.createChild("PreviewTables"));
        tables.setEnabled(false);
        tables.LoadGameTable();
    }
    if (!Main::m_MyStat) BattleStats::Build(windowRoot.createChild("PreviewStats"));
    if (!Main::m_EnchantUpValueTextManager && windowRoot.parent())
        EnchantUpValueTextManager::Build(*windowRoot.parent());
}

void SetPet(int index, int rank, int cards) {
    if (PetTable* pet = Main::m_GameTableManager->Find_PET_Table(index)) {
        pet->m_CurRank = rank;
        pet->m_HaveCardCnt = cards;
    }
}

// A character at level 12 with points to spend, two runes chosen, four pets summoned (a gift due),
// one more with its first card, and pet change cards.
void GiveProgress() {
    UserData* user = Main::m_UserData;
    GameTableManager* tables = Main::m_GameTableManager;
    if (!user || !tables) return;
    if (const LevelTable* row = tables->Find_LVT_Table(kPreviewLevel))
        user->m_CurExp = int64_t{row->m_iMinExp} + int64_t{row->m_iNextLevelNeedExp} * 9 / 10;
    user->m_Point = kPreviewPoints;
    if (SkillTable* skill = tables->Find_SKT_Table(0)) skill->m_UseRuneArrayIndex = 1;
    if (SkillTable* skill = tables->Find_SKT_Table(1)) skill->m_UseRuneArrayIndex = 0;
    SetPet(0, 3, 2);
    SetPet(1, 1, 5);
    SetPet(5, 2, 1);
    SetPet(10, 1, 0);
    SetPet(kGreyPetWithACard, 0, 1);
    user->m_SelectedPetIndex = 0;
    user->m_PetGiftCnt = 0;
    if (ItemTable* cards = tables->Find_ITM_Table(ChangeCardWindow::kPetChangeCardItem))
        cards->m_CurCnt = kPreviewChangeCards;
    if (Main::m_MyStat) Main::m_MyStat->ResetStat();
}

// After the login has filled the profile (at once without a server layer).
engine::Routine ShowAfterLogin(std::function<void()> show) {
    auto ready = [] {
        return !Main::m_PHPServerLayer || (Main::m_UserData && Main::m_UserData->m_isLoginEnd);
    };
    co_await engine::WaitUntil{ready};
    GiveProgress();
    show();
}

template <class Window>
void Preview(engine::GameObject& windowRoot, std::function<void(Window&)> show) {
    EnsureScene(windowRoot);
    Window* window = windowRoot.getComponent<Window>();
    if (!window) return;
    engine::Engine::current().routines().start(ShowAfterLogin([window, show] { show(*window); }), window);
}

PetTable* Pet(int index) {
    return Main::m_GameTableManager ? Main::m_GameTableManager->Find_PET_Table(index) : nullptr;
}

}  // namespace

void GrowthPreview::ShowCharInfo(engine::GameObject& windowRoot) {
    Preview<MyCharInfoWindow>(windowRoot, [](MyCharInfoWindow& window) {
        window.OpenWindow();
        // Held: the level's last tenth is bought within a few frames and the level-up text floats up.
        window.OnPressEnchant();
    });
}

void GrowthPreview::ShowSkillInfo(engine::GameObject& windowRoot) {
    Preview<SkillInfoWindow>(windowRoot, [](SkillInfoWindow& window) { window.OpenWindow(); });
}

void GrowthPreview::ShowPetList(engine::GameObject& windowRoot) {
    Preview<PetListWindow>(windowRoot, [](PetListWindow& window) { window.OpenWindow(); });
}

void GrowthPreview::ShowPetInfo(engine::GameObject& windowRoot) {
    Preview<PetInfoWindow>(windowRoot,
                           [](PetInfoWindow& window) { window.OpenWindow(Pet(kGreyPetWithACard)); });
}

void GrowthPreview::ShowPassiveReveal(engine::GameObject& windowRoot) {
    Preview<PetPassiveFirstShowWindow>(windowRoot, [](PetPassiveFirstShowWindow& window) {
        SetPet(kRevealPet, 1, 0);
        PetTable* pet = Pet(kRevealPet);
        window.OpenWindow(true, pet, pet ? pet->m_PassiveIndex[0] : -1);
    });
}

void GrowthPreview::ShowChangeCard(engine::GameObject& windowRoot) {
    Preview<ChangeCardWindow>(windowRoot, [](ChangeCardWindow& window) { window.OpenWindow(); });
}
