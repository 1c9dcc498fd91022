#pragma once
// The weekly ranking season: weeks start on Monday 00:00 in the server's day zone (UTC plus the
// offset). The week number counts weeks since the one holding 1970-01-01.
#include <cstdint>

struct WeekSeason {
    int32_t week = 0;
    int64_t endTime = 0;  // seconds since 1970 UTC at which the week ends (the next Monday 00:00)

    static WeekSeason at(double now, int dayOffsetHours);
};
