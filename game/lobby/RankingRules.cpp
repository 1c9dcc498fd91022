/*
 * Turns raw ranking numbers into the texts and counts that rows show, and computes the season
 * countdown. The functions keep no state between calls; SeasonSecondsLeft alone changes something,
 * the week end passed to it.
 */
#include "game/lobby/RankingRules.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "game/core/CommonFuctions.h"
#include "game/core/ErrorList.h"

namespace {

constexpr std::array<int, 11> kRewardCounts = {200, 170, 120, 100, 80, 70, 60, 50, 35, 25, 10};

}  // namespace

int RankingRules::RewardCount(int32_t rank) {
    // The bounds match the table's 11 entries: rank 25 reads index 10 and gives 10. A table of
    // another length needs new bounds here.
    return kRewardCounts[static_cast<size_t>(std::clamp(rank, 0, 10))];
}

std::string RankingRules::RankText(int32_t rank) {
    return rank == 0 ? std::string() : std::to_string(rank);
}

std::string RankingRules::ClearTimeText(float seconds) {
    return seconds == 0 ? std::string() : CommonFuctions::FormatClearTime(seconds);
}

std::string RankingRules::PointText(int64_t points) {
    return points == 0 ? std::string() : CommonFuctions::FormatThousands(points);
}

int64_t RankingRules::SeasonSecondsLeft(int32_t& weekEnd, double serverTime) {
    const int64_t now = static_cast<int64_t>(std::trunc(serverTime));
    int64_t end = weekEnd;
    if (end < now) {
        // The weeks that have passed, counting the one now running: the end lands at or after now.
        const int64_t weeks = (now - end + kWeekSeconds - 1) / kWeekSeconds;
        // With an end of 1000 and now at 1001, one week is added and 604799 seconds remain.
        end += weeks * kWeekSeconds;
        // An end beyond 32 bits still counts for this result but is not stored.
        if (end <= INT32_MAX) weekEnd = static_cast<int32_t>(end);
    }
    return end - now;
}

std::string RankingRules::SeasonText(int64_t secondsLeft) {
    const int64_t s = std::max<int64_t>(secondsLeft, 0);
    // 90061 seconds give 25, 1 and 1.
    return CommonFuctions::FormatText(
        ErrorList::GetErrorText(kSeasonText),
        {std::to_string(s / 3600), std::to_string(s % 3600 / 60), std::to_string(s % 60)});
}
