#pragma once
// One character level (table LVT); Find_LVT_Table(level) reads slot level - 1.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/guard/Guarded.h"
#include "game/tables/TableTypes.h"

class TableRow;

class LevelTable {
  public:
    static constexpr int kColumnCount = 10;

    engine::GuardedInt m_iLevel;
    engine::GuardedLong m_iNextLevelNeedExp;
    engine::GuardedLong m_iMinExp;  // total experience at which this level begins
    engine::GuardedInt m_iMyATK;
    engine::GuardedInt m_iMyHP;
    engine::GuardedInt m_iBossATK;
    engine::GuardedInt m_iNormalEnemyHP;
    engine::GuardedInt m_iBossHP;
    engine::GuardedInt m_iNormalMobRewardPoint;  // also the base of the away-time reward
    engine::GuardedInt m_iBossMobRewardPoint;

    // Fills the columns from one data row; throws TableLoadError on a short row or a bad cell.
    void Fill(const TableRow& row);
};
