#pragma once
// One queued message box.
#include <cstdint>
#include <string>

#include "game/core/GameMessageType.h"

struct YesNoWindowElement {
    GameMessageType WindowType = GameMessageType::NorMessage;
    std::string exp;            // the text, shown unchanged
    int32_t m_TempIndex0 = -1;  // argument of the confirm action (the stage of ResetStageIndex)
    int32_t m_TempIndex1 = -1;  // spare
    int32_t m_TempIndex2 = -1;  // spare
};
