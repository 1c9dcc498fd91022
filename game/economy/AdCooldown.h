#pragma once
// The rewarded advertisement's cool-down, which the lobby's and the option window's ad buttons share:
// one video every 300 s of server time.
#include <cstdint>

class AdCooldown {
  public:
    static constexpr double kSeconds = 300;

    // Whole seconds still to wait: the elapsed time is truncated first, so 120.7 s after the last
    // video leaves 180. 0 once the cool-down is over.
    static int64_t SecondsLeft(double serverTime, double lastAdsTime);

    // The ad button: during the cool-down a normal message box with numbered text 183 and the seconds
    // left; afterwards the rewarded advertisement.
    static void Request();
};
