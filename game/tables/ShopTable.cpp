/*
 * Fills an offer from its row; the language blocks at 2, 13 and 20 take six columns each, the last
 * ending the row.
 */
#include "game/tables/ShopTable.h"

#include "game/tables/TableRow.h"

void ShopTable::Fill(const TableRow& row) {
    index = row.Int(0);
    Category = row.Int(1);
    itemname = row.Languages(2);
    needpricetype = row.Int(8);
    needprice = row.Int(9);
    gettype = row.Int(10);
    getvalue = row.Int(11);
    googlecode = row.Text(12);
    ShopImageName = row.Languages(13);
    m_UnlockStageIndex = row.Int(19);
    NeedPriceText = row.Languages(20);
}
