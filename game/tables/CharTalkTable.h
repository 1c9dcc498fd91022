#pragma once
// A short character line in six languages (table CTT).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/guard/Guarded.h"
#include "game/tables/TableTypes.h"

class TableRow;

class CharTalkTable {
  public:
    static constexpr int kColumnCount = 7;

    int m_iIndex = 0;
    LanguageSet Talk;

    // Fills the columns from one data row; throws TableLoadError on a short row or a bad cell.
    void Fill(const TableRow& row);
};
