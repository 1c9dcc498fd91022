#pragma once
// One weapon the player owns. Ids are unique within the profile and handed out from 1 upwards.
#include <cstdint>

#include "engine/guard/Guarded.h"

class WeaponData {
  public:
    int32_t m_id = 0;
    int32_t m_WPTIndex = 0;  // the weapon kind: a WeaponTable slot
    engine::GuardedLong m_iCurExp = 0;
    engine::GuardedInt m_iCurUpGrade = 0;
    // Run time only: the enchant window has not yet recorded its baseline level and attack.
    bool m_FirstOpen = true;
    engine::GuardedInt m_iLastLevel = 0;
    engine::GuardedInt m_iLastATK = 0;
};
