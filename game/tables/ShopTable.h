#pragma once
// An offer of the three shops (table SHT).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/guard/Guarded.h"
#include "game/tables/TableTypes.h"

class TableRow;

class ShopTable {
  public:
    static constexpr int kColumnCount = 26;
    static constexpr int kLotteryShop = 0;
    static constexpr int kEventShop = 1;
    static constexpr int kJewelShop = 2;

    int index = 0;
    int Category = 0;  // 0 card-lottery shop, 1 event shop, 2 jewel shop
    LanguageSet itemname;
    int needpricetype = 0;   // loaded, not used by the game
    int needprice = 0;       // price; for an event offer also the points credited with it
    int gettype = 0;         // event offer: pet index of its card; key of Find_SHT_TableByPackIndex
    int getvalue = 0;        // jewels given
    std::string googlecode;  // store product id of a real-money offer
    LanguageSet ShopImageName;
    int m_UnlockStageIndex = 0;  // loaded, not used by the game
    LanguageSet NeedPriceText;

    // Run time: confirmed purchases of this offer.
    int m_BuyCnt = 0;

    // Fills the columns from one data row; throws TableLoadError on a short row or a bad cell.
    void Fill(const TableRow& row);
};
