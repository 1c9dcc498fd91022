/*
 * Fills an item from its row; each language block takes six columns, 3-8 and 10-15.
 */
#include "game/tables/ItemTable.h"

#include "game/tables/TableRow.h"

void ItemTable::Fill(const TableRow& row) {
    index = row.Int(0);
    Category = row.Int(1);
    m_iGrade = row.Int(2);
    ItemName = row.Languages(3);
    IconFileName = row.Text(9);
    ItemDescription = row.Languages(10);
}
