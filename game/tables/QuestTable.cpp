/*
 * Fills only the quest's definition; the run-time progress fields are left untouched.
 */
#include "game/tables/QuestTable.h"

#include "game/tables/TableRow.h"

void QuestTable::Fill(const TableRow& row) {
    m_Index = row.Int(0);
    m_Value = row.Int(1);
    m_Reward = row.Int(2);
    m_Description = row.Languages(3);
    m_IconFileName = row.Text(9);
}
