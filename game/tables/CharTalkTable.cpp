/*
 * Copies the line's index and its translations from one data row.
 */
#include "game/tables/CharTalkTable.h"

#include "game/tables/TableRow.h"

void CharTalkTable::Fill(const TableRow& row) {
    m_iIndex = row.Int(0);
    Talk = row.Languages(1);
}
