/*
 * Converts between UTC seconds and local day numbers: with offset 9, day 1 starts at 86400 - 32400
 * = 54000, and at(54000) gives 1 again.
 */
#include "server/core/RankingDay.h"

#include <cmath>

namespace {

constexpr int64_t kSecondsPerDay = 86400;

}  // namespace

int32_t RankingDay::at(double now, int dayOffsetHours) {
    const double local = std::floor(now) + static_cast<double>(int64_t{dayOffsetHours} * 3600);
    return static_cast<int32_t>(std::floor(local / static_cast<double>(kSecondsPerDay)));
}

int64_t RankingDay::startOf(int32_t day, int dayOffsetHours) {
    return int64_t{day} * kSecondsPerDay - int64_t{dayOffsetHours} * 3600;
}
