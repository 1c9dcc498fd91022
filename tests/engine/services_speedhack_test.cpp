#include <gtest/gtest.h>

#include <vector>

#include "engine/guard/CheatDetector.h"
#include "engine/guard/SpeedHackDetector.h"
#include "engine/time/Clock.h"

using engine::CheatKind;
using engine::SpeedHackDetector;

namespace {

// Runs frames of `wallStep` wall seconds in which the game clock moves `rate` times as far.
class SpeedHackFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        previous_ = engine::CheatDetector::setCallback([this](CheatKind kind) { reports.push_back(kind); });
    }
    void TearDown() override { engine::CheatDetector::setCallback(previous_); }

    void run(double wallSeconds, double rate, double wallStep = 1.0 / 60) {
        for (double t = 0; t < wallSeconds; t += wallStep) {
            game.advance(wallStep * rate);
            wall.advance(wallStep);
            detector.sample(game, wall);
        }
    }

    engine::ManualClock game;
    engine::ManualWallClock wall{1.7e9};
    SpeedHackDetector detector;
    std::vector<CheatKind> reports;

  private:
    engine::CheatDetector::Callback previous_;
};

}  // namespace

TEST_F(SpeedHackFixture, RatesUpToTheLimitAreFine) {
    for (double rate : {1.0, 0.5, 0.0, 1.4}) {
        run(12, rate);
    }
    EXPECT_FALSE(detector.detected());
    EXPECT_TRUE(reports.empty());
}

TEST_F(SpeedHackFixture, FastGameClockIsReportedOnceAfterAWindow) {
    run(4, 2.0);
    EXPECT_TRUE(reports.empty()) << "needs a whole window of wall time";
    run(2, 2.0);
    EXPECT_EQ(reports, std::vector<CheatKind>{CheatKind::SpeedHack});
    run(20, 3.0);
    EXPECT_EQ(reports.size(), 1u);
    detector.reset();
    run(6, 3.0);
    EXPECT_EQ(reports.size(), 2u);
}

TEST_F(SpeedHackFixture, WallClockStepsStartAFreshWindow) {
    // The wall clock is stepped back three seconds (a time sync) mid-window: counted naively, the
    // next window would see 8 s of game time in 5 s of wall time.
    run(4, 1.0);
    wall.advance(-3);
    run(8, 1.0);
    // Suspended for a minute: both clocks jump together.
    wall.advance(60);
    game.advance(60);
    detector.sample(game, wall);
    run(8, 1.0);
    EXPECT_TRUE(reports.empty());
}

TEST_F(SpeedHackFixture, SlowFramesStillAccumulate) {
    run(8, 2.0, 0.5);
    EXPECT_EQ(reports.size(), 1u);
}
