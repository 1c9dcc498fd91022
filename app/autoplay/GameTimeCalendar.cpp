/*
 * Rounds a UTC time down to its midnight, where the calendar starts: 100000 seconds become 86400.
 */
#include "app/autoplay/GameTimeCalendar.h"

#include <cmath>

namespace {
constexpr double kSecondsPerDay = 86400;
}

GameTimeCalendar::GameTimeCalendar(double realUtc, double localOffset)
    : start_(StartOfUtcDay(realUtc)), localOffset_(localOffset), utc_(start_) {}

double GameTimeCalendar::StartOfUtcDay(double utc) {
    return std::floor(utc / kSecondsPerDay) * kSecondsPerDay;
}
