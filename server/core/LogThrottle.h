#pragma once
// Keeps a log line that any client can cause (a refused request, a failed key check) from being
// written more than `linesPerSecond` times a second, so a flood of such requests costs the server
// no more than a few lines; what was held back is counted and named by the next line let through.
// Safe from every thread.
#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

class LogThrottle {
  public:
    explicit LogThrottle(int linesPerSecond) : linesPerSecond_(linesPerSecond) {}

    // The note to append (empty, or " (N similar lines held back)") when a line may be written now;
    // nullopt when it is held back.
    std::optional<std::string> admit();

  private:
    using Clock = std::chrono::steady_clock;
    const int linesPerSecond_;
    std::mutex mutex_;
    Clock::time_point windowStart_{};
    int linesInWindow_ = 0;
    uint64_t heldBack_ = 0;
};
