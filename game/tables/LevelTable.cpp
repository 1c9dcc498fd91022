/*
 * Copies a level's ten columns in order, one per field; the two experience columns are read as
 * Long, the rest as Int.
 */
#include "game/tables/LevelTable.h"

#include "game/tables/TableRow.h"

void LevelTable::Fill(const TableRow& row) {
    m_iLevel = row.Int(0);
    m_iNextLevelNeedExp = row.Long(1);
    m_iMinExp = row.Long(2);
    m_iMyATK = row.Int(3);
    m_iMyHP = row.Int(4);
    m_iBossATK = row.Int(5);
    m_iNormalEnemyHP = row.Int(6);
    m_iBossHP = row.Int(7);
    m_iNormalMobRewardPoint = row.Int(8);
    m_iBossMobRewardPoint = row.Int(9);
}
