/*
 * Copies one row by column position; the names fill columns 5 to 10, before the icon.
 */
#include "game/tables/TalkTable.h"

#include "game/tables/TableRow.h"

void TalkTable::Fill(const TableRow& row) {
    m_Index = row.Int(0);
    m_ShowList = row.Int(1);
    m_isBG = row.Int(2);
    m_UnLockLevel = row.Int(3);
    ImageFileName = row.Text(4);
    CharName = row.Languages(5);
    m_IconFileName = row.Text(11);
}
