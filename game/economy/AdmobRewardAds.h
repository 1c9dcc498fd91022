#pragma once
// The rewarded advertisement of the lobby's and the option window's ad buttons (AdCooldown checks
// the 300 s cool-down first). A video is loaded when the component starts and again after each one
// closes; showing needs a loaded video (otherwise numbered text 184 and a new load). A video watched
// to its end pays, 1 s later, 10 jewels, restarts the cool-down at the server clock and counts
// quest 16; a video closed early or never loaded pays nothing.
#include <memory>
#include <string>

#include "engine/ads/RewardedVideoService.h"
#include "engine/tween/TweenManager.h"
#include "game/core/RegisteredComponent.h"

namespace engine {
class GameObject;
}

class AdmobRewardAds : public RegisteredComponent, public engine::RewardedVideoListener {
  public:
    static constexpr int kRewardJewels = 10;
    static constexpr float kRewardDelaySeconds = 1.f;
    static constexpr int kTextNoVideo = 184;

    // Settings of the build: the ad network's app id, the production ad unit, the network's test unit
    // and the developer's test device.
    std::string appId = "sandbox-app";
    std::string adUnitId = "sandbox-rewarded";
    std::string testAdUnitId = "sandbox-rewarded-test";
    std::string testDevice = "sandbox-developer-device";
    bool isTest = false;

    // Creates the object "AdmobRewardAds" under parent with this component and fills
    // Main::m_AdmobRewardAds.
    static AdmobRewardAds& Build(engine::GameObject& parent);

    // The ad service; without one no video ever loads. Set before Start.
    void SetService(std::unique_ptr<engine::RewardedVideoService> service);

    void ShowRewardAds();
    bool isRewardAdsLoaded() const;
    void LoadAd();
    // The reward of a watched video (see above).
    void GetReward();

    void OnAdLoaded() override;
    void OnAdFailedToLoad(const std::string& error) override;
    void OnAdOpening() override;
    void OnAdStarted() override;
    void OnAdRewarded(const engine::AdReward& reward) override;
    void OnAdClosed() override;
    void OnAdLeftApplication() override;

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    std::unique_ptr<engine::RewardedVideoService> m_Service;
    engine::TweenId m_RewardCall = 0;
};
