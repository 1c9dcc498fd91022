#pragma once
// The calendar of a headless run that plays faster than real time: it starts at the beginning of
// the current UTC day and moves on with game time, for the game's wall clock and the embedded
// server's clock alike. Whatever counts real seconds (battle-point regeneration, the ad cool-down)
// then runs at the pace of play, and a run's clock readings depend on the game time alone, not on
// the hour the run was started (every timer of the game divides a day evenly).
#include <atomic>

#include "engine/time/Clock.h"

class GameTimeCalendar final : public engine::WallClock {
  public:
    // `realUtc`: the system's time now, from which the start of the day is taken.
    explicit GameTimeCalendar(double realUtc, double localOffset);

    // Moves the calendar to `gameSeconds` after its start (called by the main thread each frame).
    void Follow(double gameSeconds) { utc_.store(start_ + gameSeconds); }

    // Safe to read from any thread (the embedded server's threads read it).
    double utcSeconds() const override { return utc_.load(); }
    double localOffsetSeconds() const override { return localOffset_; }

    static double StartOfUtcDay(double utc);

  private:
    double start_;
    double localOffset_;
    std::atomic<double> utc_;
};
