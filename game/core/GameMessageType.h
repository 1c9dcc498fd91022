#pragma once
// The kind of a queued message box: it decides the buttons shown and what the confirming button does.
#include <cstdint>

enum class GameMessageType : int32_t {
    NorMessage = 0,       // OK; no action
    ExitGame = 1,         // Yes / No; Yes saves the profile and quits
    ExitApp = 2,          // OK; saves the profile and quits
    UpdateApp = 3,        // OK; opens the store page and quits
    ResetStageIndex = 4,  // Yes / No; Yes moves the profile to stage m_TempIndex0, sub-stage 0
};
