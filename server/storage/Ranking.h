#pragma once
// The two daily ranking boards and one ranked entry.
#include <cstdint>
#include <string>

// TimeAttack ranks by clear time (lower is better), Infinity by points (higher is better).
enum class RankingBoard : int32_t { TimeAttack = 1, Infinity = 2 };

struct RankingEntry {
    int32_t rank = 0;  // 1-based; ties go to whoever reached the score first
    int64_t rowId = 0;
    std::string userId;
    std::string nickname;
    // TimeAttack: the clear time in milliseconds; Infinity: the points.
    int64_t score = 0;
};
