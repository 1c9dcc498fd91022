/*
 * Request weighs the server time against the player's last reward time, which
 * AdmobRewardAds::GetReward sets, and either queues a waiting message or shows the video.
 */
#include "game/economy/AdCooldown.h"

#include <cmath>
#include <string>

#include "game/core/CommonFuctions.h"
#include "game/core/ErrorList.h"
#include "game/core/Main.h"
#include "game/core/MessageBoxManager.h"
#include "game/economy/AdmobRewardAds.h"
#include "game/profile/UserData.h"

namespace {
constexpr int kTextAdsWait = 183;
}

int64_t AdCooldown::SecondsLeft(double serverTime, double lastAdsTime) {
    const double since = serverTime - lastAdsTime;
    if (since >= kSeconds) return 0;
    // Truncating the elapsed time keeps the result at 1 or more until the cool-down ends: 299.5 s
    // gives 300 - 299 = 1, so Request can simply test for above 0.
    return static_cast<int64_t>(kSeconds - std::trunc(since));
}

void AdCooldown::Request() {
    if (!Main::m_UserData) return;
    const int64_t left = SecondsLeft(Main::m_ServerTime, Main::m_UserData->m_LastGetAdsTime);
    if (left > 0) {
        if (Main::m_MessageBoxManager)
            Main::m_MessageBoxManager->Add_Message(
                GameMessageType::NorMessage,
                CommonFuctions::FormatText(ErrorList::GetErrorText(kTextAdsWait), std::to_string(left)));
        return;
    }
    if (Main::m_AdmobRewardAds) Main::m_AdmobRewardAds->ShowRewardAds();
}
