#pragma once
// The first rewarded-video advertisement service: initialise with the app's id, load a video for an
// ad unit, ask whether one is loaded, show it; seven events report what happens. A phone's ad network
// sits behind it on a phone; on the desktop the sandbox (SandboxVideoAds) does.
//
// Promises: events arrive on the main thread in a later frame, never inside the call; a shown video
// is used up (a new one must be loaded); OnAdRewarded comes only for a video watched to its end, and
// before OnAdClosed.
#include <string>
#include <vector>

namespace engine {

struct AdRequest {
    std::string adUnitId;
    std::vector<std::string> testDevices;  // devices that get the network's test videos
};

struct AdReward {
    std::string type;
    double amount = 0;
};

class RewardedVideoListener {
  public:
    virtual ~RewardedVideoListener() = default;
    virtual void OnAdLoaded() {}
    virtual void OnAdFailedToLoad(const std::string& /*error*/) {}
    virtual void OnAdOpening() {}
    virtual void OnAdStarted() {}
    virtual void OnAdRewarded(const AdReward& /*reward*/) {}
    virtual void OnAdClosed() {}
    virtual void OnAdLeftApplication() {}
};

class RewardedVideoService {
  public:
    virtual ~RewardedVideoService() = default;
    // The listener of every later event (null: none); kept alive by the caller while set.
    virtual void SetListener(RewardedVideoListener* listener) = 0;
    virtual void Initialize(const std::string& appId) = 0;
    // OnAdLoaded or OnAdFailedToLoad.
    virtual void Load(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    // Shows the loaded video (nothing when none is loaded): OnAdOpening, OnAdStarted, then
    // OnAdRewarded when it was watched to its end, and OnAdClosed.
    virtual void Show() = 0;
};

}  // namespace engine
