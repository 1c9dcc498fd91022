/*
 * Fills a sound record from cells 0 to 3 of one row.
 */
#include "game/tables/SoundDataTable.h"

#include "game/tables/TableRow.h"

void SoundDataTable::Fill(const TableRow& row) {
    m_iIndex = row.Int(0);
    m_SoundFileName = row.Text(1);
    m_isBGM = row.Int(2);
    m_fDefaultVolume = row.Float(3);
}
