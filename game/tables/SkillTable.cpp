/*
 * Loads a skill and works out its MP cost and cool-down from the chosen rune. Runes are told apart
 * by their position in m_RuneIndex, not by their RuneTable slot.
 */
#include "game/tables/SkillTable.h"

#include "game/tables/TableRow.h"

SkillTable::SkillTable() : m_RuneIndex(4, 0) {}

void SkillTable::Fill(const TableRow& row) {
    m_Index = row.Int(0);
    m_iOpenLevel = row.Int(1);
    m_DefaultNeedMP = row.Float(2);
    m_fDefaultCoolTime = row.Float(3);
    m_RuneIndex = row.Numbers(4);
    m_SkillATKMultiple = row.Float(5);
    m_Name = row.Languages(6);
    m_Description = row.Languages(12);
    m_IconFileName = row.Text(18);
    m_HitEffectName = row.Text(19);
}

float SkillTable::GetNeedMP() const {
    const int rune = m_UseRuneArrayIndex;
    const float cost = m_DefaultNeedMP;
    switch (m_Index) {
        // For skill 0, rune 0 makes it free and rune 3 costs four times as much; others, and -1,
        // pay the default.
        case 0:
            return rune == 0 ? 0.f : rune == 3 ? 4.f * cost : cost;
        case 1:
            return rune == 2 ? 0.f : cost;
        case 2:
            return rune == 2 ? 2.f * cost : cost;
        default:
            return cost;
    }
}

float SkillTable::GetCoolTime(bool hasCoolTimePassive) const {
    float coolTime = m_fDefaultCoolTime;
    if (m_Index == 1 && m_UseRuneArrayIndex == 3) coolTime *= 2.f;
    // Applied after the rune's doubling: 20 becomes 20 - 0.2 * 10 = 18.
    if (hasCoolTimePassive) coolTime = coolTime + (coolTime / -100.f) * 10.f;
    return coolTime;
}
