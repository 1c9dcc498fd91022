/*
 * Copies one data row into a boss stage record by fixed column position. Columns 0 to 9 hold
 * single fields and the localised name starts at 10, so reordering the table's columns means
 * changing these numbers.
 */
#include "game/tables/BossStageTable.h"

#include "game/tables/TableRow.h"

BossStageTable::BossStageTable() : m_iDropItemIndex(2, 0) {}

void BossStageTable::Fill(const TableRow& row) {
    m_Index = row.Int(0);
    m_BossType = row.Int(1);
    m_SpawnBossIndex = row.Int(2);
    m_iBossLevel = row.Int(3);
    m_iDropWeaponIndex = row.Int(4);
    m_iDropItemIndex = row.Numbers(5);
    m_StageGrade = row.Int(6);
    m_DropPoint = row.Int(7);
    m_NeedBP = row.Int(8);
    m_bgFileName = row.Text(9);
    m_Name = row.Languages(10);
}
