/*
 * Shows videos through a placement service that is handed in after the component is built. Both
 * show functions ask the service whether the placement is ready before they start it, and the
 * outcome goes to the log only. Without a service, every placement counts as not ready.
 */
#include "game/economy/VideoAdsRewardAds.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/ErrorList.h"
#include "game/core/Main.h"
#include "game/core/MessageBoxManager.h"

namespace {

// Any result other than Finished or Skipped is logged as failed.
void LogResult(const char* placement, engine::VideoShowResult result) {
    const char* text = result == engine::VideoShowResult::Finished  ? "finished"
                       : result == engine::VideoShowResult::Skipped ? "skipped"
                                                                    : "failed";
    engine::Log::info(std::string("video ads: ") + placement + " " + text);
}

}  // namespace

VideoAdsRewardAds& VideoAdsRewardAds::Build(engine::GameObject& parent) {
    auto& ads = parent.createChild("VideoAdsRewardAds").addComponent<VideoAdsRewardAds>();
    Main::Register(Main::m_VideoAdsRewardAds, ads);
    return ads;
}

// Takes ownership; a service set earlier is destroyed by the assignment.
void VideoAdsRewardAds::SetService(std::unique_ptr<engine::VideoPlacementService> service) {
    m_Service = std::move(service);
}

bool VideoAdsRewardAds::isRewardAdsLoaded() const {
    return m_Service && m_Service->IsReady(kRewardedPlacement);
}

void VideoAdsRewardAds::ShowUnityRewardAds() {
    if (isRewardAdsLoaded()) {
        // The callback captures nothing, so it does not depend on this component still existing
        // when the video ends.
        m_Service->Show(kRewardedPlacement,
                        [](engine::VideoShowResult r) { LogResult(kRewardedPlacement, r); });
        return;
    }
    if (Main::m_MessageBoxManager)
        Main::m_MessageBoxManager->Add_Message(GameMessageType::NorMessage,
                                               ErrorList::GetErrorText(kTextNoVideo));
}

void VideoAdsRewardAds::ShowInterstitialAd() {
    if (m_Service && m_Service->IsReady(kVideoPlacement))
        m_Service->Show(kVideoPlacement, [](engine::VideoShowResult r) { LogResult(kVideoPlacement, r); });
}
