#pragma once
// The states of the stage state machine and the kinds of stage it plays.
#include <cstdint>

enum class STAGESTATE : int32_t {
    NONE = 0,
    LOADING = 1,
    SPAWN_MYCHAR = 2,
    SPAWN_SUB1_NMONSTER = 3,
    SPAWN_NMONSTER = 4,
    SPAWN_NBOSS = 5,
    SPWAN_SBOSS = 6,
    SPWAN_RANKINGBOSS = 7,
    SPWAN_RANKINGBOSS2 = 8,
    INTRO = 9,  // defined, never entered
    PLAYING = 10,
    SUCCESS = 11,
    KILLBOSS = 12,
    GAMEOVER = 13,
    LOADINGLOBBY = 14,
};

enum class StageType : int32_t {
    Normal = 0,
    Normal_Boss = 1,
    SpecialBoss = 2,
    RankingBoss = 3,
    RankingBoss2 = 4
};

const char* StageStateName(STAGESTATE state);
