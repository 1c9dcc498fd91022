#pragma once
// A pet, which is also a monster of the stages (table PET).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/guard/Guarded.h"
#include "game/tables/TableTypes.h"

class TableRow;

class PetTable {
  public:
    static constexpr int kColumnCount = 20;
    static constexpr int kPassiveCount = 5;

    int m_Index = 0;
    int m_iElementType = 0;                           // 0 dark, 1 fire, 2 light, 3 water, 4 wind
    engine::GuardedInt m_iGrade;                      // 1..5
    float m_fATKInterval = 0;                         // seconds between attacks in battle
    int m_ATKCnt = 0;                                 // hits per attack
    std::array<int, kPassiveCount> m_PassiveIndex{};  // PassiveTable slots unlocked by rank; -1 none
    LanguageSet m_Name;
    std::string m_FaceSpriteFileName;
    std::string m_AtkEfffectFileName;  // loaded, not used by the game
    std::string m_ModelingFileName;    // model resource path of the pet and the monster

    // Derived: base attack by grade (1 -> 100, 2 -> 200, 3 -> 400, 4 -> 800, 5 -> 1600, else 0).
    engine::GuardedInt m_ATK;

    // Run time.
    engine::GuardedInt m_CurRank;
    engine::GuardedInt m_HaveCardCnt;

    // Base attack plus the rank times the grade's step (10, 20, 40, 80, 160; 0 for other grades).
    float GetATK() const;
    // Base attack of a grade.
    static int BaseAttackOfGrade(int grade);
    // The grade ladder 10, 20, 40, 80, 160 for grades 1..5; 0 for any other grade.
    static int GradeStep(int grade);

    // Fills the columns from one data row; throws TableLoadError on a short row or a bad cell.
    void Fill(const TableRow& row);
};
