/*
 * Copies one weapon level by column position, both experience values as longs.
 */
#include "game/tables/WeaponLevelTable.h"

#include "game/tables/TableRow.h"

void WeaponLevelTable::Fill(const TableRow& row) {
    m_iLevel = row.Int(0);
    m_iNextLevelNeedExp = row.Long(1);
    m_iMinExp = row.Long(2);
    m_iATK = row.Int(3);
}
