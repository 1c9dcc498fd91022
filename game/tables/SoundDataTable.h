#pragma once
// A sound clip and how it plays (table SDT).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/guard/Guarded.h"
#include "game/tables/TableTypes.h"

class TableRow;

class SoundDataTable {
  public:
    static constexpr int kColumnCount = 4;

    int m_iIndex = 0;
    std::string m_SoundFileName;  // clip name, key of Find_SDT_Table
    int m_isBGM = 0;              // 1: looped background music; otherwise an effect
    float m_fDefaultVolume = 0;   // music volume 0..1

    // Fills the columns from one data row; throws TableLoadError on a short row or a bad cell.
    void Fill(const TableRow& row);
};
