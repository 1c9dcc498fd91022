#pragma once
// The ranking day: days counted from 1970-01-01 in the server's day zone (UTC plus the offset), so
// a day starts at local midnight. The weekly season (WeekSeason) uses the same zone, so every week
// end is also a day start.
#include <cstdint>

class RankingDay {
  public:
    // floor((now + dayOffsetHours · 3600) / 86400); correct for times before 1970 as well.
    static int32_t at(double now, int dayOffsetHours);
    // The first second (UTC, seconds since 1970) of `day`.
    static int64_t startOf(int32_t day, int dayOffsetHours);
};
