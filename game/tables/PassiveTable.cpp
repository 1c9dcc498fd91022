/*
 * Fills a passive from its row; each language block spans six columns.
 */
#include "game/tables/PassiveTable.h"

#include "game/tables/TableRow.h"

void PassiveTable::Fill(const TableRow& row) {
    m_Index = row.Int(0);
    m_Name = row.Languages(1);
    m_Desciption = row.Languages(7);
    m_IconFileName = row.Text(13);
}
