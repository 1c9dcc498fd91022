#pragma once
// One of the four skills (table SKT), with the player's rune choice and its cool-down in battle.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/guard/Guarded.h"
#include "game/tables/TableTypes.h"

class TableRow;

class SkillTable {
  public:
    static constexpr int kColumnCount = 20;
    static constexpr int kCoolTimePassive = 4;

    SkillTable();

    int m_Index = 0;  // 0..3
    int m_iOpenLevel = 0;
    float m_DefaultNeedMP = 0;
    float m_fDefaultCoolTime = 0;
    std::vector<int> m_RuneIndex;  // RuneTable slots; four zero entries until loaded
    float m_SkillATKMultiple = 0;
    LanguageSet m_Name;
    LanguageSet m_Description;
    std::string m_IconFileName;
    std::string m_HitEffectName;  // loaded, not used by the game

    // Run time.
    int m_UseRuneArrayIndex = -1;  // chosen entry of m_RuneIndex, -1 none
    float m_fLeftCoolTime = 0;

    // MP cost after the chosen rune's effect.
    float GetNeedMP() const;
    // Cool-down after the rune's effect and, when the active pet has the cool-down passive
    // (kCoolTimePassive, which the battle knows), a tenth less.
    float GetCoolTime(bool hasCoolTimePassive) const;

    // Fills the columns from one data row; throws TableLoadError on a short row or a bad cell.
    void Fill(const TableRow& row);
};
