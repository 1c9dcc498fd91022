#pragma once
// A story episode or tutorial dialogue (table STT).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/guard/Guarded.h"
#include "game/tables/TableTypes.h"

class TableRow;

class StoryTable {
  public:
    static constexpr int kColumnCount = 9;

    int m_Index = 0;
    std::string m_Help1;  // loaded, not used by the game
    std::string m_Help2;  // loaded, not used by the game
    TalkLists Talk;

    // Not read from the table.
    int m_ShowStageIndex = 0;
    int m_isSaw = 0;  // set by the tutorial and story screens

    // Fills the columns from one data row; throws TableLoadError on a short row or a bad cell.
    void Fill(const TableRow& row);
};
