#pragma once
// What a soak run reports: the player's progress read from the profile and the battle, the autoplay's
// tally, the count of logged errors and warnings, and the speed of the run.
#include <cstdint>
#include <string>

#include "app/autoplay/AutoPlayer.h"

struct AutoplaySummary {
    double gameSeconds = 0;
    int stage = 0;
    int subStage = 0;
    int maxClear = 0;
    int level = 0;
    int64_t points = 0;
    int64_t jewels = 0;
    int bp = 0;             // battle points held
    int pets = 0;           // pets summoned
    int petRank = 0;        // the ranks of the summoned pets added up
    int runes = 0;          // skills with a rune chosen
    int64_t petDamage = 0;  // HP the active pet's hits took off enemies
    AutoPlayer::Tally tally;
    int errors = 0;
    double simSpeed = 0;  // game seconds per wall second

    // The current progress from the profile, the character's stats and the log counters.
    static AutoplaySummary Read(const AutoPlayer* player, double gameSeconds);

    // "t=60 stage=0 substage=3 level=2 points=450 bp=5 kills=31 bosskills=0"
    std::string ProgressLine() const;
    // Every field as key=value, separated by blanks, ending with sim_speed.
    std::string SummaryLine() const;
};
