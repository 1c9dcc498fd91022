#pragma once
// The second video advertisement service's component: it shows videos by placement and pays
// nothing; no button of the game calls it (it is there for buttons bound in the scene). Results are
// only logged.
#include <memory>

#include "engine/ads/VideoPlacementService.h"
#include "game/core/RegisteredComponent.h"

namespace engine {
class GameObject;
}

class VideoAdsRewardAds : public RegisteredComponent {
  public:
    static constexpr const char* kRewardedPlacement = "rewardedVideo";
    static constexpr const char* kVideoPlacement = "video";
    static constexpr int kTextNoVideo = 117;

    static VideoAdsRewardAds& Build(engine::GameObject& parent);
    void SetService(std::unique_ptr<engine::VideoPlacementService> service);

    // The rewarded placement when ready, otherwise numbered text 117.
    void ShowUnityRewardAds();
    // The video placement when ready, otherwise nothing.
    void ShowInterstitialAd();
    bool isRewardAdsLoaded() const;

  protected:
    void OnDestroy() override { m_Service.reset(); }

  private:
    std::unique_ptr<engine::VideoPlacementService> m_Service;
};
