#include "server/core/WeekSeason.h"

#include <cmath>

WeekSeason WeekSeason::at(double now, int dayOffsetHours) {
    constexpr int64_t kDay = 86400;
    const int64_t offset = int64_t{dayOffsetHours} * 3600;
    const int64_t local = static_cast<int64_t>(std::floor(now)) + offset;
    // 1970-01-01 was a Thursday: shifting by three days puts Monday at the start of each week.
    int64_t days = local >= 0 ? local / kDay : (local - kDay + 1) / kDay;
    int64_t shifted = days + 3;
    int64_t week = shifted >= 0 ? shifted / 7 : (shifted - 6) / 7;
    WeekSeason season;
    season.week = static_cast<int32_t>(week);
    season.endTime = ((week + 1) * 7 - 3) * kDay - offset;
    return season;
}
