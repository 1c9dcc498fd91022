/*
 * Fills a story record; dialogue takes cells 3 to 8.
 */
#include "game/tables/StoryTable.h"

#include "game/tables/TableRow.h"

void StoryTable::Fill(const TableRow& row) {
    m_Index = row.Int(0);
    m_Help1 = row.Text(1);
    m_Help2 = row.Text(2);
    Talk = row.TalkLines(3);
}
