/*
 * Plays pretend advertisements and reports their outcome through delayed calls of the current
 * engine or through the player's callback. The rewarded service moves from loading to loaded to
 * showing, and its flags turn away calls that come out of order; the placement service has only a
 * showing flag. Both hold a shared token that their callbacks watch weakly, so a callback arriving
 * after the service is gone does nothing.
 */
#include "engine/ads/SandboxVideoAds.h"

#include "engine/app/Engine.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Checks the token when the delay is over, not when the call is made. The calls capture a bare
// this, which is valid only while the token's owner lives.
void Later(float delay, std::weak_ptr<int> alive, std::function<void()> call) {
    Engine::current().tweens().delayedCall(delay, [alive = std::move(alive), call = std::move(call)] {
        if (!alive.expired()) call();
    });
}

}  // namespace

SandboxRewardedVideo::SandboxRewardedVideo(SandboxAdsConfig config, SandboxAdPlayer* player)
    : config_(config), player_(player) {}

void SandboxRewardedVideo::Post(float delay, std::function<void(RewardedVideoListener&)> event) {
    Later(delay, alive_, [this, event = std::move(event)] {
        if (listener_) event(*listener_);
    });
}

void SandboxRewardedVideo::Load(const AdRequest& request) {
    // A repeated request is dropped without an event; the load already under way reports for both.
    if (loaded_ || loading_ || showing_) return;
    if (request.adUnitId.empty()) {
        Post(0.f, [](RewardedVideoListener& l) { l.OnAdFailedToLoad("no ad unit"); });
        return;
    }
    loading_ = true;
    Later(config_.loadSeconds, alive_, [this] {
        loading_ = false;
        if (config_.loadsFail) {
            if (listener_) listener_->OnAdFailedToLoad("no fill");
            return;
        }
        loaded_ = true;
        if (listener_) listener_->OnAdLoaded();
    });
}

void SandboxRewardedVideo::Show() {
    if (!loaded_ || showing_) return;
    // The video is used up as soon as it is shown, so IsLoaded is false during playback.
    loaded_ = false;
    showing_ = true;
    Post(0.f, [](RewardedVideoListener& l) {
        l.OnAdOpening();
        l.OnAdStarted();
    });
    if (!player_) {
        Later(0.f, alive_, [this] { Ended(SandboxAdPlayer::Ending::Completed); });
        return;
    }
    // Captured weakly: a strong copy would keep the token alive, and the check below could never
    // tell that the service is gone.
    std::weak_ptr<int> alive = alive_;
    player_->Play({"rewardedVideo", config_.playSeconds, true},
                  [this, alive](SandboxAdPlayer::Ending ending) {
                      if (!alive.expired()) Ended(ending);
                  });
}

void SandboxRewardedVideo::Ended(SandboxAdPlayer::Ending ending) {
    // Cleared before the events, so that a listener can load the next video from within
    // OnAdClosed.
    showing_ = false;
    if (!listener_) return;
    if (ending == SandboxAdPlayer::Ending::Completed) listener_->OnAdRewarded({"reward", 1});
    listener_->OnAdClosed();
}

SandboxVideoPlacements::SandboxVideoPlacements(SandboxAdsConfig config, SandboxAdPlayer* player)
    : config_(config), player_(player) {}

bool SandboxVideoPlacements::IsReady(const std::string& placement) const {
    return !placement.empty() && !showing_ && !config_.loadsFail;
}

void SandboxVideoPlacements::Show(const std::string& placement, std::function<void(VideoShowResult)> done) {
    if (!IsReady(placement)) {
        Later(0.f, alive_, [done] {
            if (done) done(VideoShowResult::Failed);
        });
        return;
    }
    // Only this placement name marks the advertisement as rewarded for the player.
    const bool rewarded = placement == "rewardedVideo";
    if (!player_) {
        Later(0.f, alive_, [done] {
            if (done) done(VideoShowResult::Finished);
        });
        return;
    }
    showing_ = true;
    std::weak_ptr<int> alive = alive_;
    player_->Play({placement, config_.playSeconds, rewarded}, [this, alive, done](SandboxAdPlayer::Ending e) {
        if (alive.expired()) return;
        showing_ = false;
        if (!done) return;
        done(e == SandboxAdPlayer::Ending::Completed     ? VideoShowResult::Finished
             : e == SandboxAdPlayer::Ending::ClosedEarly ? VideoShowResult::Skipped
                                                         : VideoShowResult::Failed);
    });
}

}  // namespace engine
