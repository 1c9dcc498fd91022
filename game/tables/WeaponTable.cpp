/*
 * Copies one weapon row by column position. Each bonus takes three adjacent columns, 2 to 4 and
 * then 5 to 7, before the names.
 */
#include "game/tables/WeaponTable.h"

#include "game/tables/TableRow.h"

void WeaponTable::Fill(const TableRow& row) {
    index = row.Int(0);
    m_iGrade = row.Int(1);
    for (int bonus = 0; bonus < kBonusCount; ++bonus) {
        const int first = 2 + bonus * 3;
        m_vsElementIndex[bonus] = row.Int(first);
        m_ATKPercent[bonus] = row.Float(first + 1);
        m_UnLockLevel[bonus] = row.Int(first + 2);
    }
    ItemName = row.Languages(8);
    IconFileName = row.Text(14);
}
