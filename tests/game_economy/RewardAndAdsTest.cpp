// The idle reward window and the rewarded advertisement.
#include <gtest/gtest.h>

#include <memory>

#include "engine/ads/SandboxVideoAds.h"
#include "game/economy/AdCooldown.h"
#include "game/economy/AdmobRewardAds.h"
#include "game/economy/RewardPointWindow.h"
#include "tests/game_economy/EconomyFixture.h"

namespace {

using economytest::EconomyTest;

// Covers two ways of earning without paying: points for elapsed time and jewels for watching a
// video. The first group moves the frame clock and the device clock together and compares the
// points with the time mark the player carries. The second runs the advertisement component on a
// sandbox service with a scripted player, and sets the server time by hand, since the cool-down is
// measured on that clock. In both, the result ends up in the user record and the message queue.
class RewardPointTest : public EconomyTest {
  protected:
    RewardPointTest() { window = RewardPointWindow::Build(*ui).getComponent<RewardPointWindow>(); }
    // Frames of 1/30 s with the device's clock running alongside.
    void Play(double seconds) {
        // The end is fixed before stepping, so the last frame may run slightly past it. The checks
        // leave room for that.
        const double until = eng.time().time + seconds;
        while (eng.time().time < until) Step();
    }
    RewardPointWindow* window = nullptr;
};

// The window's component runs all the time: once logged in, playing time earns reward points as
// time away does, every 3 s, none lost between accruals.
TEST_F(RewardPointTest, PlayingTimeAccruesEveryThreeSecondsOnceLoggedIn) {
    const int32_t start = static_cast<int32_t>(wall->utcSeconds());
    user->m_LastPauseTime = start;
    Play(10);
    EXPECT_EQ(user->m_GetPauseTimeRewardPoint, 0) << "before the login nothing accrues";
    // The time mark must stand still as well; had it moved, the waiting time would be lost without
    // being paid.
    EXPECT_EQ(user->m_LastPauseTime, start);

    user->m_isLoginEnd = true;
    const int32_t loggedIn = static_cast<int32_t>(wall->utcSeconds());
    user->m_LastPauseTime = loggedIn;  // as the login's own accrual leaves it
    Play(2.5);
    EXPECT_EQ(user->m_GetPauseTimeRewardPoint, 0) << "nothing before 3 s of play";
    // About 30.5 s have now been played. The last accrual may lie up to 3 s back, so the mark must
    // have advanced by at least 27 s.
    Play(28);
    // Level 1 pays 25 / 10 = 2 points a second of the device's clock.
    EXPECT_GE(user->m_LastPauseTime, loggedIn + 27) << "accrued at least every 3 s";
    // Measured against the mark instead of the time played, since the seconds after the last
    // accrual are not paid yet. A mark 30 s on would mean 60 points.
    EXPECT_EQ(user->m_GetPauseTimeRewardPoint, 2 * (user->m_LastPauseTime - loggedIn));
}

TEST_F(RewardPointTest, OpeningAccruesAndTakingAddsThePointsAndEmptiesThem) {
    user->m_isLoginEnd = true;
    // 600 s at 2 points a second give the 1200 expected below, and with the 7 already owned the
    // balance becomes 1207.
    user->m_LastPauseTime = static_cast<int32_t>(wall->utcSeconds()) - 600;  // ten minutes away
    user->m_Point = 7;
    window->OpenWindow();
    EXPECT_TRUE(window->m_isVisible);
    EXPECT_EQ(user->m_GetPauseTimeRewardPoint, 1200);
    EXPECT_EQ(window->m_PointLabel->text(), "1200");
    const int32_t accruedAt = user->m_LastPauseTime;
    Click(*ui->find("CollectBtn"));
    EXPECT_EQ(int64_t{user->m_Point}, 1207);
    EXPECT_EQ(user->m_GetPauseTimeRewardPoint, 0);
    EXPECT_EQ(user->m_LastPauseTime, accruedAt) << "the accrual goes on from its last time";
    EXPECT_FALSE(window->m_isVisible);
}

class RewardedAdTest : public EconomyTest {
  protected:
    // A player that plays every advertisement to its end, or closes it at once.
    struct Player : engine::SandboxAdPlayer {
        Ending ending = Ending::Completed;
        int plays = 0;
        void Play(const Ad&, std::function<void(Ending)> done) override {
            // Counted at the start of a video, so a request that is refused leaves the number
            // unchanged.
            ++plays;
            // The ending is copied when the video starts, so a test that changes it affects the
            // next video and not the one playing.
            engine::Engine::current().tweens().delayedCall(2.f, [done, e = ending] { done(e); });
        }
    };
    RewardedAdTest() {
        ads = &AdmobRewardAds::Build(eng.scene().root());
        ads->SetService(std::make_unique<engine::SandboxRewardedVideo>(
            engine::SandboxAdsConfig{.loadSeconds = 0.5f, .playSeconds = 2.f}, &player));
        // A plain non-zero time, so that the first request is not held back by a cool-down counted
        // from a last reward at 0.
        Main::m_ServerTime = 1.7e9;
        RunSeconds(1);  // the first load
    }
    // The server time is static and would otherwise carry over into later tests.
    ~RewardedAdTest() override { Main::m_ServerTime = 0; }
    void RunSeconds(double seconds) {
        const double end = eng.time().time + seconds;
        while (eng.time().time < end) Step();
    }
    Player player;
    AdmobRewardAds* ads = nullptr;
};

TEST_F(RewardedAdTest, AWatchedVideoPaysTenJewelsASecondLaterAndStartsTheCoolDown) {
    ASSERT_TRUE(ads->isRewardAdsLoaded());
    AdCooldown::Request();
    // The video ends after 2 s and the jewels follow a second later: at 2.5 s nothing has been
    // paid, at 3.5 s the 10 have arrived.
    RunSeconds(2.5);
    EXPECT_EQ(int64_t{user->m_HaveJewel}, 0) << "the payment follows the reward by a second";
    RunSeconds(1);
    EXPECT_EQ(int64_t{user->m_HaveJewel}, 10);
    EXPECT_EQ(tables.m_QST[QuestCounter::kRewardedAd]->m_CurQuestValue, 1);
    EXPECT_DOUBLE_EQ(user->m_LastGetAdsTime, Main::m_ServerTime);
    EXPECT_TRUE(ads->isRewardAdsLoaded()) << "a new video is loaded after one closes";

    // Of the 300 s, 179.3 remain, and the message rounds up to 180, so the player is not told a
    // time that is too short.
    Main::m_ServerTime += 120.7;
    AdCooldown::Request();
    EXPECT_EQ(QueuedTexts(), (std::vector<std::string>{"wait 180 s"}));
    EXPECT_EQ(player.plays, 1);
    Main::m_ServerTime += 179.3;  // exactly 300 s after the reward
    AdCooldown::Request();
    // No frame runs between the request and this check: at exactly 300 s the video has to start
    // within the call.
    EXPECT_EQ(player.plays, 2);
}

TEST_F(RewardedAdTest, AVideoClosedEarlyOrNotLoadedPaysNothing) {
    player.ending = engine::SandboxAdPlayer::Ending::ClosedEarly;
    AdCooldown::Request();
    // Covers the 2 s of the video and the second before a payment, so a wrong one would have been
    // seen.
    RunSeconds(4);
    EXPECT_EQ(int64_t{user->m_HaveJewel}, 0);
    EXPECT_EQ(user->m_LastGetAdsTime, 0) << "no cool-down without a reward";

    ads->SetService(std::make_unique<engine::SandboxRewardedVideo>(
        engine::SandboxAdsConfig{.loadSeconds = 0.5f, .loadsFail = true}, &player));
    AdCooldown::Request();
    EXPECT_EQ(QueuedTexts(), (std::vector<std::string>{"no video"}));
    // Still the one video from before: the failed request must not have started the player.
    EXPECT_EQ(player.plays, 1);
}

}  // namespace
