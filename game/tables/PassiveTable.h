#pragma once
// A pet passive (table PSV).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/guard/Guarded.h"
#include "game/tables/TableTypes.h"

class TableRow;

class PassiveTable {
  public:
    static constexpr int kColumnCount = 14;

    int m_Index = 0;
    LanguageSet m_Name;
    LanguageSet m_Desciption;
    std::string m_IconFileName;

    // Fills the columns from one data row; throws TableLoadError on a short row or a bad cell.
    void Fill(const TableRow& row);
};
