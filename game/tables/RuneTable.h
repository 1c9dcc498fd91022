#pragma once
// A skill rune (table RNT).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/guard/Guarded.h"
#include "game/tables/TableTypes.h"

class TableRow;

class RuneTable {
  public:
    static constexpr int kColumnCount = 15;

    int m_Index = 0;
    int m_UnLockLevel = 0;  // character level that unlocks the rune
    LanguageSet m_Name;
    LanguageSet m_Description;
    std::string m_IconFileName;

    // Fills the columns from one data row; throws TableLoadError on a short row or a bad cell.
    void Fill(const TableRow& row);
};
