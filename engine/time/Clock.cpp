/*
 * Steady and system time come back as seconds in a double, fractions kept; the local offset is
 * asked of the C library on each call, so a daylight-saving change is picked up.
 */
#include "engine/time/Clock.h"

#include <chrono>
#include <ctime>

namespace engine {

double SteadyClock::now() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

double SystemWallClock::utcSeconds() const {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

double SystemWallClock::localOffsetSeconds() const {
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return static_cast<double>(local.tm_gmtoff);
}

}  // namespace engine
