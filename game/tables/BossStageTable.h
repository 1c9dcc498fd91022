#pragma once
// A special boss stage (table BST).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/guard/Guarded.h"
#include "game/tables/TableTypes.h"

class TableRow;

class BossStageTable {
  public:
    static constexpr int kColumnCount = 16;

    BossStageTable();

    int m_Index = 0;
    int m_BossType = 0;        // groups the boss list
    int m_SpawnBossIndex = 0;  // pet index of the boss
    int m_iBossLevel = 0;
    int m_iDropWeaponIndex = 0;         // WeaponTable slot
    std::vector<int> m_iDropItemIndex;  // ItemTable slots; two zero entries until loaded
    int m_StageGrade = 0;
    engine::GuardedInt m_DropPoint;
    engine::GuardedInt m_NeedBP;  // battle points paid on entering
    std::string m_bgFileName;
    LanguageSet m_Name;

    // Fills the columns from one data row; throws TableLoadError on a short row or a bad cell.
    void Fill(const TableRow& row);
};
