/*
 * Fills a stage record from 22 cells and expands the single monster and card cells into lists of
 * five.
 */
#include "game/tables/StageTable.h"

#include "game/tables/TableRow.h"

void StageTable::Fill(const TableRow& row) {
    m_Index = row.Int(0);
    m_DropTryCnt = row.Int(1);
    m_iMinLevel = row.Int(2);
    m_iMaxLevel = row.Int(3);
    m_iSubStageCnt = row.Int(4);
    m_iMaxMonsterSpawnCnt = row.Int(5);
    const int firstMonster = row.Int(6);
    m_SpawnBossIndex = row.Int(7);
    const int firstCard = row.Int(8);
    for (int i = 0; i < kSpawnCount; ++i) m_SpawnNormalMonsterList[i] = firstMonster + i;
    for (int i = 0; i < kSpawnCount - 1; ++i) m_DropPetCardList[i] = firstCard + i;
    m_DropPetCardList[kSpawnCount - 1] = m_SpawnBossIndex;
    m_bgFileName = row.Text(9);
    // Names take cells 10 to 15 and dialogue 16 to 21, one per language, which makes up
    // kColumnCount.
    m_Name = row.Languages(10);
    Talk = row.TalkLines(16);
}
