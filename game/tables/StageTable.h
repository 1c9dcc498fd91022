#pragma once
// A normal stage (table SST).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/guard/Guarded.h"
#include "game/tables/TableTypes.h"

class TableRow;

class StageTable {
  public:
    static constexpr int kColumnCount = 22;
    static constexpr int kSpawnCount = 5;

    int m_Index = 0;
    engine::GuardedInt m_DropTryCnt;
    int m_iMinLevel = 0;
    int m_iMaxLevel = 0;  // also the stage boss's level
    int m_iSubStageCnt = 0;
    int m_iMaxMonsterSpawnCnt = 0;  // monsters per sub-stage
    // Derived from the first monster cell v: pets v .. v + 4.
    std::array<int, kSpawnCount> m_SpawnNormalMonsterList{};
    int m_SpawnBossIndex = 0;
    // Derived from the first card cell c: cards c .. c + 3, then the boss.
    std::array<int, kSpawnCount> m_DropPetCardList{};
    std::string m_bgFileName;
    LanguageSet m_Name;
    TalkLists Talk;  // dialogue lines of the stage's story, per language

    // Fills the columns from one data row; throws TableLoadError on a short row or a bad cell.
    void Fill(const TableRow& row);
};
