/*
 * Turns a stage state into a fixed text that matches its enumerator letter for letter, odd
 * spellings included.
 */
#include "game/battle/StageState.h"

const char* StageStateName(STAGESTATE state) {
    switch (state) {
        case STAGESTATE::NONE:
            return "NONE";
        case STAGESTATE::LOADING:
            return "LOADING";
        case STAGESTATE::SPAWN_MYCHAR:
            return "SPAWN_MYCHAR";
        case STAGESTATE::SPAWN_SUB1_NMONSTER:
            return "SPAWN_SUB1_NMONSTER";
        case STAGESTATE::SPAWN_NMONSTER:
            return "SPAWN_NMONSTER";
        case STAGESTATE::SPAWN_NBOSS:
            return "SPAWN_NBOSS";
        case STAGESTATE::SPWAN_SBOSS:
            return "SPWAN_SBOSS";
        case STAGESTATE::SPWAN_RANKINGBOSS:
            return "SPWAN_RANKINGBOSS";
        case STAGESTATE::SPWAN_RANKINGBOSS2:
            return "SPWAN_RANKINGBOSS2";
        case STAGESTATE::INTRO:
            return "INTRO";
        case STAGESTATE::PLAYING:
            return "PLAYING";
        case STAGESTATE::SUCCESS:
            return "SUCCESS";
        case STAGESTATE::KILLBOSS:
            return "KILLBOSS";
        case STAGESTATE::GAMEOVER:
            return "GAMEOVER";
        case STAGESTATE::LOADINGLOBBY:
            return "LOADINGLOBBY";
    }
    // Reached when the value matches no enumerator, such as 15 cast to STAGESTATE. With no default
    // label in the switch, a compiler that warns about unhandled enumerators can point out a state
    // added to the enum but not here.
    return "?";
}
