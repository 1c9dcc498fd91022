#pragma once
// A weapon with its two element bonuses (table WPT).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/guard/Guarded.h"
#include "game/tables/TableTypes.h"

class TableRow;

class WeaponTable {
  public:
    static constexpr int kColumnCount = 15;
    static constexpr int kBonusCount = 2;

    int index = 0;
    int m_iGrade = 0;
    std::array<int, kBonusCount> m_vsElementIndex{};  // element each bonus applies against
    std::array<float, kBonusCount> m_ATKPercent{};    // bonus in percent of attack
    std::array<int, kBonusCount> m_UnLockLevel{};     // weapon level that unlocks each bonus
    LanguageSet ItemName;
    std::string IconFileName;

    // Fills the columns from one data row; throws TableLoadError on a short row or a bad cell.
    void Fill(const TableRow& row);
};
