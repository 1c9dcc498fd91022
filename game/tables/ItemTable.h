#pragma once
// An item the player can hold (table ITM). Items 0-7 have fixed roles: 0 pet change cards, 1 the
// upgrade material, 2-6 the element materials (dark, fire, light, water, wind), 7 weapon change cards.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/guard/Guarded.h"
#include "game/tables/TableTypes.h"

class TableRow;

class ItemTable {
  public:
    static constexpr int kColumnCount = 16;

    int index = 0;     // equals the slot number
    int Category = 0;  // loaded, not used by the game
    int m_iGrade = 0;
    LanguageSet ItemName;
    std::string IconFileName;
    LanguageSet ItemDescription;

    // Run time: how many of this item the player holds.
    int m_CurCnt = 0;

    // Fills the columns from one data row; throws TableLoadError on a short row or a bad cell.
    void Fill(const TableRow& row);
};
