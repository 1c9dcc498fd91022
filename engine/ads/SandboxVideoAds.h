#pragma once
// The desktop's video advertisements: both ad services (RewardedVideoService, VideoPlacementService)
// play a stand-in "advertisement" on a full-screen player (SandboxAdPlayer) for a few seconds. A
// rewarded video pays only when it was watched to its end; closing it early or a failed load pays
// nothing. Loading takes a moment, as on a phone. Events come by delayed calls of the current engine.
#include <functional>
#include <memory>
#include <string>

#include "engine/ads/RewardedVideoService.h"
#include "engine/ads/VideoPlacementService.h"

namespace engine {

// The full-screen player: shows the advertisement with its countdown and a close button.
class SandboxAdPlayer {
  public:
    enum class Ending { Completed, ClosedEarly, Failed };
    struct Ad {
        std::string placement;
        float seconds = 5.f;
        bool rewarded = true;
    };
    virtual ~SandboxAdPlayer() = default;
    // Plays the advertisement; calls done exactly once, in a later frame.
    virtual void Play(const Ad& ad, std::function<void(Ending)> done) = 0;
};

struct SandboxAdsConfig {
    float loadSeconds = 1.f;  // from Load to OnAdLoaded
    float playSeconds = 5.f;  // length of every advertisement
    bool loadsFail = false;   // every load fails (no fill), for tests
};

class SandboxRewardedVideo final : public RewardedVideoService {
  public:
    // A null player completes every advertisement at once.
    SandboxRewardedVideo(SandboxAdsConfig config, SandboxAdPlayer* player);

    void SetListener(RewardedVideoListener* listener) override { listener_ = listener; }
    void Initialize(const std::string& appId) override { appId_ = appId; }
    void Load(const AdRequest& request) override;
    bool IsLoaded() const override { return loaded_; }
    void Show() override;

  private:
    void Post(float delay, std::function<void(RewardedVideoListener&)> event);
    void Ended(SandboxAdPlayer::Ending ending);

    SandboxAdsConfig config_;
    SandboxAdPlayer* player_;
    RewardedVideoListener* listener_ = nullptr;
    std::string appId_;
    bool loading_ = false;
    bool loaded_ = false;
    bool showing_ = false;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

class SandboxVideoPlacements final : public VideoPlacementService {
  public:
    SandboxVideoPlacements(SandboxAdsConfig config, SandboxAdPlayer* player);

    // Every placement is ready except while a video plays (or when loads fail).
    bool IsReady(const std::string& placement) const override;
    void Show(const std::string& placement, std::function<void(VideoShowResult)> done) override;

  private:
    SandboxAdsConfig config_;
    SandboxAdPlayer* player_;
    bool showing_ = false;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace engine
