/*
 * Compares how far the game clock and the wall clock advance between two readings at least
 * windowSeconds apart in wall time. The clock overload of sample only forwards to the numeric one,
 * which keeps the window's start for the comparison and the previous reading to spot gaps.
 */
#include "engine/guard/SpeedHackDetector.h"

#include "engine/guard/CheatDetector.h"
#include "engine/time/Clock.h"

namespace engine {

SpeedHackDetector::SpeedHackDetector() : SpeedHackDetector(Settings{}) {}

SpeedHackDetector::SpeedHackDetector(Settings settings) : settings_(settings) {}

void SpeedHackDetector::sample(const Clock& gameClock, const WallClock& wallClock) {
    sample(gameClock.now(), wallClock.utcSeconds());
}

void SpeedHackDetector::sample(double gameSeconds, double wallSeconds) {
    if (!hasWindow_) {
        startWindow(gameSeconds, wallSeconds);
        return;
    }
    double wallStep = wallSeconds - lastWall_;
    bool gap = wallStep < 0 || wallStep > settings_.maxWallStepSeconds || gameSeconds < lastGame_;
    lastWall_ = wallSeconds;
    lastGame_ = gameSeconds;
    if (gap) {
        startWindow(gameSeconds, wallSeconds);
        return;
    }
    double wallElapsed = wallSeconds - windowWallStart_;
    if (wallElapsed < settings_.windowSeconds) return;
    double gameElapsed = gameSeconds - windowGameStart_;
    // With the defaults, a window of exactly 5 s of wall time reports above 7.5 s of game time;
    // 7.5 itself passes.
    if (gameElapsed > settings_.maxRatio * wallElapsed && !detected_) {
        detected_ = true;
        CheatDetector::report(CheatKind::SpeedHack);
    }
    startWindow(gameSeconds, wallSeconds);
}

// The old readings can stay, since the next sample overwrites them through startWindow.
void SpeedHackDetector::reset() {
    hasWindow_ = false;
    detected_ = false;
}

void SpeedHackDetector::startWindow(double gameSeconds, double wallSeconds) {
    hasWindow_ = true;
    windowGameStart_ = gameSeconds;
    windowWallStart_ = wallSeconds;
    lastGame_ = gameSeconds;
    lastWall_ = wallSeconds;
}

}  // namespace engine
