/*
 * Fills a rune from its row; name and description take six columns each.
 */
#include "game/tables/RuneTable.h"

#include "game/tables/TableRow.h"

void RuneTable::Fill(const TableRow& row) {
    m_Index = row.Int(0);
    m_UnLockLevel = row.Int(1);
    m_Name = row.Languages(2);
    m_Description = row.Languages(8);
    m_IconFileName = row.Text(14);
}
