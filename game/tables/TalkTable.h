#pragma once
// A lobby character or background, also a speaker of dialogue (table TKT).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/guard/Guarded.h"
#include "game/tables/TableTypes.h"

class TableRow;

class TalkTable {
  public:
    static constexpr int kColumnCount = 12;

    int m_Index = 0;     // key of Find_TKT_Table, stored in the profile's lobby character/background
    int m_ShowList = 0;  // non-zero: listed in the lobby character list
    int m_isBG = 0;      // non-zero: a background; zero: a character
    int m_UnLockLevel = 0;
    std::string ImageFileName;  // resource path of the character or background object
    LanguageSet CharName;
    std::string m_IconFileName;

    // Fills the columns from one data row; throws TableLoadError on a short row or a bad cell.
    void Fill(const TableRow& row);
};
