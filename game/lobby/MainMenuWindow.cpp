#include "game/lobby/MainMenuWindow.h"

#include <memory>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "game/battle/MyStat.h"
#include "game/battle/SpecialBossGameOverWindow.h"
#include "game/battle/WeaponStat.h"
#include "game/core/LanguageSelectWindow.h"
#include "game/core/Main.h"
#include "game/core/OptionWindow.h"
#include "game/economy/EventItemWindow.h"
#include "game/economy/EventShopResultWindow.h"
#include "game/economy/EventShopWindow.h"
#include "game/economy/GotchaResultWindow.h"
#include "game/economy/GotchaShopWindow.h"
#include "game/economy/GotchaWindow.h"
#include "game/economy/RubyShopWindow.h"
#include "game/growth/ChangeCardWindow.h"
#include "game/growth/ChangeWeaponWindow.h"
#include "game/growth/CharExpPurchase.h"
#include "game/growth/DestoryWeaponResultWindow.h"
#include "game/growth/DestroyInvenWindow.h"
#include "game/growth/ItemInfoWindow.h"
#include "game/growth/ItemInvenWindow.h"
#include "game/growth/MyCharInfoWindow.h"
#include "game/growth/PetInfoWindow.h"
#include "game/growth/PetListWindow.h"
#include "game/growth/PetPassiveFirstShowWindow.h"
#include "game/growth/SkillInfoWindow.h"
#include "game/growth/WeaponEnchantWindow.h"
#include "game/growth/WeaponInvenWindow.h"
#include "game/growth/WeaponSettingWindow.h"
#include "game/growth/WeaponUpgradeResultWindow.h"
#include "game/growth/WeaponUpgradeWindow.h"
#include "game/lobby/CreateNickNameWindow.h"
#include "game/lobby/InfinityDungeon2RankingWindow.h"
#include "game/lobby/InfinityDungeonRankingWindow.h"
#include "game/lobby/MailBoxWindow.h"
#include "game/lobby/SendMessageWindow.h"
#include "game/profile/UserData.h"
#include "game/profile/WeaponData.h"
#include "game/tables/GameTableManager.h"

namespace {

void ShowMark(engine::GameObject* mark, bool shown) {
    if (mark) mark->setActive(shown);
}

}  // namespace

void MainMenuWindow::OpenWindow() {
    if (m_MainPanel) m_MainPanel->setActive(true);
    m_isVisible = true;
}

void MainMenuWindow::CloseWindow() {
    if (m_MainPanel) m_MainPanel->setActive(false);
    m_isVisible = false;
}

void MainMenuWindow::HideAllWindow() {
    if (Main::m_MyCharInfoWindow) Main::m_MyCharInfoWindow->CloseWindow();
    if (Main::m_SkillInfoWindow) Main::m_SkillInfoWindow->CloseWindow();
    if (Main::m_PetListWindow) Main::m_PetListWindow->CloseWindow();
    if (Main::m_PetInfoWindow) Main::m_PetInfoWindow->CloseWindow();
    if (Main::m_PetPassiveFirstShowWindow) Main::m_PetPassiveFirstShowWindow->CloseWindow();
    if (Main::m_WeaponSettingWindow) Main::m_WeaponSettingWindow->CloseWindow();
    if (Main::m_WeaponEnchantWindow) Main::m_WeaponEnchantWindow->CloseWindow();
    if (Main::m_WeaponUpgradeWindow) Main::m_WeaponUpgradeWindow->CloseWindow();
    if (Main::m_WeaponUpgradeResultWindow) Main::m_WeaponUpgradeResultWindow->CloseWindow();
    if (Main::m_ItemInvenWindow) Main::m_ItemInvenWindow->CloseWindow();
    if (Main::m_WeaponInvenWindow) Main::m_WeaponInvenWindow->CloseWindow();
    if (Main::m_ItemInfoWindow) Main::m_ItemInfoWindow->CloseWindow();
    if (Main::m_DestroyInvenWindow) Main::m_DestroyInvenWindow->CloseWindow();
    // The destroy confirmation is closed with its list, so no other screen opens over it.
    if (Main::m_DestoryWeaponResultWindow) Main::m_DestoryWeaponResultWindow->CloseWindow();
    if (Main::m_GotchaShopWindow) Main::m_GotchaShopWindow->CloseWindow();
    if (Main::m_EventShopWindow) Main::m_EventShopWindow->CloseWindow();
    if (Main::m_RubyShopWindow) Main::m_RubyShopWindow->CloseWindow();
    if (Main::m_GotchaWindow) Main::m_GotchaWindow->CloseWindow();
    // The lottery result too: an automatic series must not go on behind another screen.
    if (Main::m_GotchaResultWindow) Main::m_GotchaResultWindow->CloseWindow();
    if (Main::m_EventItemWindow) Main::m_EventItemWindow->CloseWindow();
    if (Main::m_OptionWindow) Main::m_OptionWindow->CloseWindow();
    if (Main::m_EventShopResultWindow) Main::m_EventShopResultWindow->CloseWindow();
    if (Main::m_InfinityDungeonRankingWindow) Main::m_InfinityDungeonRankingWindow->CloseWindow();
    if (Main::m_InfinityDungeon2RankingWindow) Main::m_InfinityDungeon2RankingWindow->CloseWindow();
    if (Main::m_ChangeCardWindow) Main::m_ChangeCardWindow->CloseWindow();
    if (Main::m_ChangeWeaponWindow) Main::m_ChangeWeaponWindow->CloseWindow();
    if (Main::m_SpecialBossGameOverWindow) Main::m_SpecialBossGameOverWindow->CloseWindow();
    if (Main::m_LanguageSelectWindow) Main::m_LanguageSelectWindow->CloseWindow();
    if (Main::m_SendMessageWindow) Main::m_SendMessageWindow->CloseWindow();
    if (Main::m_CreateNickNameWindow) Main::m_CreateNickNameWindow->CloseWindow();
    if (Main::m_MailBoxWindow) Main::m_MailBoxWindow->CloseWindow();
}

void MainMenuWindow::ClickMyCharBtn() {
    MyCharInfoWindow* window = Main::m_MyCharInfoWindow;
    if (!window) return;
    if (window->m_isVisible) {
        window->CloseWindow();
        return;
    }
    HideAllWindow();
    window->OpenWindow();
}

void MainMenuWindow::ClickPetBtn() {
    PetListWindow* window = Main::m_PetListWindow;
    if (!window) return;
    if (window->m_isVisible) {
        window->CloseWindow();
        return;
    }
    HideAllWindow();
    window->OpenWindow();
}

void MainMenuWindow::ClickWeaponBtn() {
    WeaponSettingWindow* deck = Main::m_WeaponSettingWindow;
    if (!deck) return;
    if (deck->m_isVisible) {
        deck->CloseWindow();
        return;
    }
    HideAllWindow();
    deck->OpenWindow();
}

void MainMenuWindow::ClickInventoryBtn() {
    ItemInvenWindow* bag = Main::m_ItemInvenWindow;
    if (!bag) return;
    if (bag->m_isVisible) {
        bag->CloseWindow();
        return;
    }
    HideAllWindow();
    bag->OpenWindow();
}

void MainMenuWindow::ClickMenuBtn() {
    OptionWindow* options = Main::m_OptionWindow;
    if (!options) return;
    if (options->m_isVisible) {
        options->CloseWindow();
        return;
    }
    HideAllWindow();
    options->OpenWindow();
}

void MainMenuWindow::ClickShopBtn() {
    GotchaShopWindow* lottery = Main::m_GotchaShopWindow;
    EventShopWindow* packs = Main::m_EventShopWindow;
    RubyShopWindow* jewels = Main::m_RubyShopWindow;
    if ((lottery && lottery->m_isVisible) || (packs && packs->m_isVisible) ||
        (jewels && jewels->m_isVisible)) {
        if (lottery) lottery->CloseWindow();
        if (packs) packs->CloseWindow();
        if (jewels) jewels->CloseWindow();
        return;
    }
    HideAllWindow();
    if (lottery) lottery->OpenWindow();
}

void MainMenuWindow::UpdateCharMark() {
    const UserData* user = Main::m_UserData;
    const MyStat* stat = Main::m_MyStat;
    if (!user || !stat) {
        ShowMark(m_CharNewMark, false);
        return;
    }
    ShowMark(m_CharNewMark, int64_t{user->m_Point} >= CharExpPurchase::MissingForNextLevel(*user, *stat));
}

void MainMenuWindow::UpdatePetMark() {
    bool shown = false;
    if (const GameTableManager* tables = Main::m_GameTableManager) {
        for (const auto& pet : tables->m_PET) {
            if (pet && pet->m_HaveCardCnt >= pet->m_CurRank + 1) {
                shown = true;
                break;
            }
        }
    }
    ShowMark(m_PetNewMark, shown);
}

void MainMenuWindow::UpdateWeaponMark() {
    bool shown = false;
    if (const UserData* user = Main::m_UserData) {
        for (const std::shared_ptr<WeaponData>& weapon : user->m_WeaponInven) {
            if (weapon && WeaponUpgradeWindow::IsUpgradeReady(*weapon)) {
                shown = true;
                break;
            }
        }
    }
    ShowMark(m_WeaponNewMark, shown);
}

void MainMenuWindow::Update() {
    if (!m_isVisible) return;
    m_fUpdateTime -= engine::Engine::current().time().deltaTime;
    if (m_fUpdateTime > 0) return;
    m_fUpdateTime = kMarkUpdateSeconds;
    UpdateCharMark();
    UpdatePetMark();
    UpdateWeaponMark();
}
