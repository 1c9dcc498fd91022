#pragma once
// Injectable clocks. The frame clock is monotonic seconds and drives frame time and app time;
// the wall clock gives the device's UTC and local date-time. Tests replace both with manual ones.
#include <memory>

namespace engine {

class Clock {
  public:
    virtual ~Clock() = default;
    // Monotonic seconds from an arbitrary origin.
    virtual double now() const = 0;
};

class SteadyClock final : public Clock {
  public:
    double now() const override;
};

// A clock that moves only when told: tests and headless screenshots step it frame by frame.
class ManualClock final : public Clock {
  public:
    double now() const override { return now_; }
    void advance(double seconds) { now_ += seconds; }
    void set(double seconds) { now_ = seconds; }

  private:
    double now_ = 0;
};

class WallClock {
  public:
    virtual ~WallClock() = default;
    // Seconds since 1970-01-01 00:00 UTC, with fraction.
    virtual double utcSeconds() const = 0;
    // Offset of the device's local time from UTC, in seconds (for UTC+9, 32400).
    virtual double localOffsetSeconds() const = 0;
    // The local wall-clock reading expressed as seconds (UTC seconds plus the local offset).
    double localSeconds() const { return utcSeconds() + localOffsetSeconds(); }
};

class SystemWallClock final : public WallClock {
  public:
    double utcSeconds() const override;
    double localOffsetSeconds() const override;
};

class ManualWallClock final : public WallClock {
  public:
    explicit ManualWallClock(double utc = 1.7e9, double offset = 0) : utc_(utc), offset_(offset) {}
    double utcSeconds() const override { return utc_; }
    double localOffsetSeconds() const override { return offset_; }
    void advance(double seconds) { utc_ += seconds; }
    void setUtc(double seconds) { utc_ = seconds; }
    void setOffset(double seconds) { offset_ = seconds; }

  private:
    double utc_;
    double offset_;
};

}  // namespace engine
