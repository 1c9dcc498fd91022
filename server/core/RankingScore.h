#pragma once
// The scores of the two ranking boards as they travel: parsed from an end-of-run report (refusing
// values no run can produce, with a CommandError Refused naming the reason) and written into
// replies as the game parses them.
#include <cstdint>
#include <string>
#include <string_view>

#include "server/storage/Ranking.h"

class RankingScore {
  public:
    // The longest clear time kept: the milliseconds must fit a 32-bit number (about 24.8 days).
    static constexpr int64_t kMaxClearTimeMs = 2147483647;

    // "ClearTime": decimal seconds, finite, above zero, at least `minSeconds` and at most
    // kMaxClearTimeMs; returns whole milliseconds (rounded to nearest).
    static int64_t parseClearTime(std::string_view text, double minSeconds);
    // "Point": a decimal 64-bit whole number above zero.
    static int64_t parsePoints(std::string_view text);

    // Dungeon 1: the milliseconds as seconds with three decimals ("65.500"); dungeon 2: the points.
    static std::string format(RankingBoard board, int64_t score);
};
