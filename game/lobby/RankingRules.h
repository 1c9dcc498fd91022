#pragma once
// The rules both ranking windows show: the reward count of a rank, the texts of a row's rank, clear
// time and points, and the weekly season's countdown.
#include <cstdint>
#include <string>

class RankingRules {
  public:
    static constexpr int32_t kWeekSeconds = 604800;
    static constexpr int kSeasonText = 131;

    // The reward count shown for a rank: 200, 170, 120, 100, 80, 70, 60, 50, 35, 25, 10 by
    // min(rank, 10), so a row of rank 0 shows 200 and rank 1 shows 170. A negative rank counts as 0.
    static int RewardCount(int32_t rank);
    // The rank, or the empty text for 0.
    static std::string RankText(int32_t rank);
    // "m:ss.fff", or the empty text for a time of 0 (no run).
    static std::string ClearTimeText(float seconds);
    // Points with thousands separators, or the empty text for 0.
    static std::string PointText(int64_t points);

    // Seconds left in the season at the server time (truncated to whole seconds). A season end that
    // has passed moves on by whole weeks until it lies ahead, so the count never goes negative; the
    // moved end is written back to weekEnd.
    static int64_t SeasonSecondsLeft(int32_t& weekEnd, double serverTime);
    // Numbered text 131 with the hours (beyond 24 when more than a day is left), minutes and seconds.
    static std::string SeasonText(int64_t secondsLeft);
};
