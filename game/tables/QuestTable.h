#pragma once
// A quest with the player's progress (table QST).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/guard/Guarded.h"
#include "game/tables/TableTypes.h"

class TableRow;

class QuestTable {
  public:
    static constexpr int kColumnCount = 10;

    int m_Index = 0;
    engine::GuardedInt m_Value;   // goal step; -1 and 0 are special in the quest count
    engine::GuardedInt m_Reward;  // reward per completion
    LanguageSet m_Description;
    std::string m_IconFileName;

    // Run time.
    engine::GuardedInt m_CurQuestValue;  // progress counter
    engine::GuardedInt m_GetQuestValue;  // part of the progress already rewarded

    // Fills the columns from one data row; throws TableLoadError on a short row or a bad cell.
    void Fill(const TableRow& row);
};
