/*
 * Admits up to linesPerSecond_ lines per window and counts the rest, under one lock.
 */
#include "server/core/LogThrottle.h"

std::optional<std::string> LogThrottle::admit() {
    std::lock_guard lock(mutex_);
    const Clock::time_point now = Clock::now();
    if (now - windowStart_ >= std::chrono::seconds(1)) {
        windowStart_ = now;
        linesInWindow_ = 0;
    }
    if (linesInWindow_ >= linesPerSecond_) {
        ++heldBack_;
        return std::nullopt;
    }
    ++linesInWindow_;
    std::string note;
    // The held-back count outlives its window, so the next admitted line reports it.
    if (heldBack_ > 0) note = " (" + std::to_string(heldBack_) + " similar lines held back)";
    heldBack_ = 0;
    return note;
}
