#pragma once
// One weapon level (table WPL); Find_WPL_Table(level) reads slot level - 1.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/guard/Guarded.h"
#include "game/tables/TableTypes.h"

class TableRow;

class WeaponLevelTable {
  public:
    static constexpr int kColumnCount = 4;

    engine::GuardedInt m_iLevel;
    engine::GuardedLong m_iNextLevelNeedExp;
    engine::GuardedLong m_iMinExp;  // total weapon experience at which the level begins
    engine::GuardedInt m_iATK;

    // Fills the columns from one data row; throws TableLoadError on a short row or a bad cell.
    void Fill(const TableRow& row);
};
