/*
 * Works the lobby's shop side one button per call: Act tries the advertisement, the reward points,
 * the draw and the closing in that order, and the first step that returns true ends the call. The
 * next screen is not remembered. The steps read the windows' visibility flags anew, so shelf,
 * offer and draw follow one another over several calls. A new advertisement and the idle-reward
 * request wait while the shelf is open, so they do not break into a draw.
 */
#include "app/autoplay/AutoShop.h"

#include "app/sandbox/SandboxAdPanel.h"
#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "game/core/Main.h"
#include "game/economy/AdCooldown.h"
#include "game/economy/AdmobRewardAds.h"
#include "game/economy/GotchaResultWindow.h"
#include "game/economy/GotchaShopWindow.h"
#include "game/economy/GotchaWindow.h"
#include "game/economy/RewardPointWindow.h"
#include "game/lobby/LobbyWindow.h"
#include "game/lobby/MainMenuWindow.h"
#include "game/profile/UserData.h"

namespace {

SandboxAdPanel* AdPanel() {
    engine::GameObject* object = engine::Engine::current().scene().find("SandboxAdPanel");
    return object ? object->getComponent<SandboxAdPanel>() : nullptr;
}

bool ShopOpen() {
    return Main::m_GotchaShopWindow && Main::m_GotchaShopWindow->m_isVisible;
}

}  // namespace

bool AutoShop::Act() {
    if (!Main::m_UserData || !Main::m_LobbyWindow) return false;
    return WatchAdvertisement() || TakeRewardPoints() || Draw() || CloseShop();
}

bool AutoShop::WatchAdvertisement() {
    SandboxAdPanel* panel = AdPanel();
    if (panel && panel->playing()) {
        if (panel->finished()) {
            ++tally_.ads;
            panel->ClickClose();
        }
        return true;  // an advertisement covers the screen while it plays
    }
    const UserData& user = *Main::m_UserData;
    const bool ready = Main::m_AdmobRewardAds && Main::m_AdmobRewardAds->isRewardAdsLoaded() &&
                       AdCooldown::SecondsLeft(Main::m_ServerTime, user.m_LastGetAdsTime) == 0 && !ShopOpen();
    if (!ready) return false;
    Main::m_LobbyWindow->ClickAds();
    return true;
}

bool AutoShop::TakeRewardPoints() {
    RewardPointWindow* window = Main::m_RewardPointWindow;
    if (!window) return false;
    if (window->m_isVisible) {
        // The amount is read before the press that collects it, because the field may hold
        // something else afterwards.
        tally_.rewardPoints += int32_t{Main::m_UserData->m_GetPauseTimeRewardPoint};
        window->ClickGetPoint();
        return true;
    }
    // The flag is set before the button is pressed, so a press that opens no window is not
    // repeated until LeftLobby clears it.
    if (rewardTaken_ || ShopOpen()) return false;
    rewardTaken_ = true;
    Main::m_LobbyWindow->GetTimeReward();
    return true;
}

bool AutoShop::Draw() {
    // A purse short of the price ends the drawing here, and Act falls through to CloseShop.
    if (int64_t{Main::m_UserData->m_HaveJewel} < GotchaWindow::kDrawPrice) return false;
    GotchaShopWindow* shelf = Main::m_GotchaShopWindow;
    GotchaWindow* draw = Main::m_GotchaWindow;
    GotchaResultWindow* result = Main::m_GotchaResultWindow;
    if (!shelf || !draw || !result || !Main::m_MainMenuWindow) return false;
    if (!shelf->m_isVisible) {
        Main::m_MainMenuWindow->ClickShopBtn();
        return true;
    }
    if (!draw->m_isVisible) {
        const auto rows = shelf->m_Pool.UsedSlots();
        if (rows.empty()) return false;
        rows.front()->ClickBuyBtn();
        return true;
    }
    ++tally_.draws;
    if (result->m_isVisible)
        result->ClickGotcha();
    else
        draw->ClickGotcha();
    return true;
}

bool AutoShop::CloseShop() {
    // The menu button that opened the shelf also closes it, so this check must come first: pressed
    // with the shelf closed, it would open it again.
    if (!ShopOpen() || !Main::m_MainMenuWindow) return false;
    if (Main::m_GotchaResultWindow) Main::m_GotchaResultWindow->CloseWindow();
    Main::m_MainMenuWindow->ClickShopBtn();
    return true;
}
