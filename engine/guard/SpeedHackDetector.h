#pragma once
// Notices a game clock that runs faster than the wall clock (a speed hack accelerates the clock
// the game reads, not the real time). Fed once a frame with both readings.
//
// Readings are compared over windows of `windowSeconds` of wall time. A window in which game time
// advanced more than `maxRatio` times the wall time reports CheatKind::SpeedHack (once per
// detector, until reset()). Game time running slower is fine, and a gap in the readings (the app
// was paused, or the wall clock was set) starts a fresh window instead of counting.
namespace engine {

class Clock;
class WallClock;

class SpeedHackDetector {
  public:
    struct Settings {
        double windowSeconds = 5.0;
        double maxRatio = 1.5;
        // A step of wall time longer than this, or backwards, is a pause or a clock change.
        double maxWallStepSeconds = 2.0;
    };

    SpeedHackDetector();
    explicit SpeedHackDetector(Settings settings);

    // Feeds one pair of readings: the game's frame clock and the wall clock, in seconds.
    void sample(double gameSeconds, double wallSeconds);
    // Feeds the current readings of the two clocks.
    void sample(const Clock& gameClock, const WallClock& wallClock);

    bool detected() const { return detected_; }
    // Forgets the window and re-arms the report.
    void reset();

  private:
    void startWindow(double gameSeconds, double wallSeconds);

    Settings settings_;
    bool hasWindow_ = false;
    double windowGameStart_ = 0;
    double windowWallStart_ = 0;
    double lastWall_ = 0;
    double lastGame_ = 0;
    bool detected_ = false;
};

}  // namespace engine
