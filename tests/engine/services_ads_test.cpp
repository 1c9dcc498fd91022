// The desktop's video advertisements: a load takes its moment, a video watched to its end rewards
// before it closes, a video closed early or a failed load rewards nothing.
#include <gtest/gtest.h>

#include <memory>

#include "engine/ads/SandboxVideoAds.h"
#include "engine/app/Engine.h"
#include "engine/time/Clock.h"

namespace {

using engine::SandboxAdPlayer;

// Records the callbacks by name in order of arrival, so comparing the whole list catches a
// missing, repeated or misplaced event. The failure text and the reward itself are dropped.
struct Events : engine::RewardedVideoListener {
    std::vector<std::string> seen;
    void OnAdLoaded() override { seen.push_back("loaded"); }
    void OnAdFailedToLoad(const std::string&) override { seen.push_back("failed"); }
    void OnAdOpening() override { seen.push_back("opening"); }
    void OnAdStarted() override { seen.push_back("started"); }
    void OnAdRewarded(const engine::AdReward&) override { seen.push_back("rewarded"); }
    void OnAdClosed() override { seen.push_back("closed"); }
};

// A player that ends every advertisement the way the test says, after its length.
struct ScriptedPlayer : SandboxAdPlayer {
    Ending ending = Ending::Completed;
    std::vector<Ad> played;
    void Play(const Ad& ad, std::function<void(Ending)> done) override {
        played.push_back(ad);
        // The callback is copied because Play returns long before the video ends. The ending is
        // copied as well, so changing it later affects only videos started afterwards. The call
        // waits in the current engine's tweens, so the video ends only while that engine is being
        // run.
        engine::Engine::current().tweens().delayedCall(ad.seconds, [done, e = ending] { done(e); });
    }
};

class SandboxAdsTest : public ::testing::Test {
  protected:
    SandboxAdsTest() : eng(Config()) {}
    static engine::EngineConfig Config() {
        engine::EngineConfig config;
        config.clock = std::make_shared<engine::ManualClock>();
        return config;
    }
    // runUntil takes a moment, not a length, so the current engine time is added.
    void RunFor(double seconds) { eng.runUntil(eng.time().time + seconds); }

    // Declared first, so it is built before the player and the events and destroyed after them.
    engine::Engine eng;
    ScriptedPlayer player;
    Events events;
};

TEST_F(SandboxAdsTest, AVideoWatchedToItsEndRewardsBeforeItCloses) {
    engine::SandboxRewardedVideo ads({.loadSeconds = 1.f, .playSeconds = 4.f}, &player);
    ads.SetListener(&events);
    ads.Load({"unit", {"EMULATOR"}});
    RunFor(0.5);
    EXPECT_FALSE(ads.IsLoaded()) << "loading takes a moment";
    RunFor(1.0);
    ASSERT_TRUE(ads.IsLoaded());
    ads.Show();
    EXPECT_FALSE(ads.IsLoaded()) << "a shown video is used up";
    // Only 3.5 of the 4 seconds have played, so neither the reward nor the close may have arrived;
    // the next second passes the end.
    RunFor(3.5);
    EXPECT_EQ(events.seen, (std::vector<std::string>{"loaded", "opening", "started"}));
    RunFor(1.0);
    EXPECT_EQ(events.seen, (std::vector<std::string>{"loaded", "opening", "started", "rewarded", "closed"}));
    ASSERT_EQ(player.played.size(), 1u);
    EXPECT_TRUE(player.played[0].rewarded);
}

TEST_F(SandboxAdsTest, NothingRewardsAVideoClosedEarlyOrOneThatNeverLoaded) {
    player.ending = SandboxAdPlayer::Ending::ClosedEarly;
    engine::SandboxRewardedVideo ads({.loadSeconds = 0.2f, .playSeconds = 2.f}, &player);
    ads.SetListener(&events);
    // This also leaves no event behind, as the full list checked below begins with "loaded".
    ads.Show();  // nothing loaded: nothing plays
    EXPECT_TRUE(player.played.empty());
    ads.Load({"unit", {}});
    RunFor(0.5);
    ads.Show();
    RunFor(3);
    EXPECT_EQ(events.seen, (std::vector<std::string>{"loaded", "opening", "started", "closed"}));

    // The second advertisement gets its own listener, so its single "failed" does not mix with the
    // events above. The failure comes after the loading time, here 0.2 s, which the 0.5 s run
    // covers.
    Events failing;
    engine::SandboxRewardedVideo empty({.loadSeconds = 0.2f, .loadsFail = true}, &player);
    empty.SetListener(&failing);
    empty.Load({"unit", {}});
    RunFor(0.5);
    EXPECT_EQ(failing.seen, (std::vector<std::string>{"failed"}));
    EXPECT_FALSE(empty.IsLoaded());
}

TEST_F(SandboxAdsTest, PlacementsReportFinishedOrSkipped) {
    engine::SandboxVideoPlacements ads({.playSeconds = 1.f}, &player);
    std::vector<engine::VideoShowResult> results;
    // Placements are ready without a load call, unlike the rewarded video above.
    EXPECT_TRUE(ads.IsReady("rewardedVideo"));
    ads.Show("rewardedVideo", [&](engine::VideoShowResult r) { results.push_back(r); });
    EXPECT_FALSE(ads.IsReady("video")) << "one video at a time";
    // Runs past the 1 s video so that its result is in and the next Show finds nothing playing.
    RunFor(1.5);
    player.ending = SandboxAdPlayer::Ending::ClosedEarly;
    ads.Show("video", [&](engine::VideoShowResult r) { results.push_back(r); });
    RunFor(1.5);
    EXPECT_EQ(results, (std::vector<engine::VideoShowResult>{engine::VideoShowResult::Finished,
                                                             engine::VideoShowResult::Skipped}));
    ASSERT_EQ(player.played.size(), 2u);
    // The "video" placement is passed to the player as an advertisement without a reward.
    EXPECT_FALSE(player.played[1].rewarded);
}

}  // namespace
