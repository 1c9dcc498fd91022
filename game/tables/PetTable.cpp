/*
 * Turns a pet row into a record and derives its attack from the grade alone. GradeStep is the one
 * ladder behind both the base attack (ten steps) and the gain per rank, so changing it moves both.
 */
#include "game/tables/PetTable.h"

#include <string>

#include "engine/core/Log.h"
#include "game/tables/TableRow.h"

int PetTable::GradeStep(int grade) {
    switch (grade) {
        case 1:
            return 10;
        case 2:
            return 20;
        case 3:
            return 40;
        case 4:
            return 80;
        case 5:
            return 160;
        default:
            return 0;
    }
}

int PetTable::BaseAttackOfGrade(int grade) {
    return GradeStep(grade) * 10;
}

// Wide integers: a rank read from a tampered profile must not overflow.
float PetTable::GetATK() const {
    // Grade 3 at rank 5 gives 400 + 5 * 40 = 600.
    const int64_t attack = int64_t{m_ATK} + int64_t{m_CurRank} * GradeStep(m_iGrade);
    return static_cast<float>(attack);
}

void PetTable::Fill(const TableRow& row) {
    m_Index = row.Int(0);
    m_iElementType = row.Int(1);
    m_iGrade = row.Int(2);
    row.Int(3);  // the attack column must be a number; the attack follows from the grade
    m_fATKInterval = row.Float(4);
    m_ATKCnt = row.Int(5);
    for (int i = 0; i < kPassiveCount; ++i) m_PassiveIndex[i] = row.Int(6 + i);
    m_Name = row.Languages(11);
    m_FaceSpriteFileName = row.Text(17);
    m_AtkEfffectFileName = row.Text(18);
    m_ModelingFileName = row.Text(19);
    // Must follow the read of m_iGrade, on which it depends.
    m_ATK = BaseAttackOfGrade(m_iGrade);

    // Compares each pair of passives once; -1 may repeat because it means none. A repeat is only
    // logged, and the row still loads.
    for (int a = 0; a < kPassiveCount; ++a)
        for (int b = a + 1; b < kPassiveCount; ++b)
            if (m_PassiveIndex[a] != -1 && m_PassiveIndex[a] == m_PassiveIndex[b])
                engine::Log::warning("error: pet " + std::to_string(m_Index) + " repeats passive " +
                                     std::to_string(m_PassiveIndex[a]));
}
