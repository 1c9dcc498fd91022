#pragma once
// The active pet's attack numbers and its unlocked passives. isExistPassive is the only way any rule
// asks for a pet passive. The numbers stay until the next Init: removing the pet model does not clear
// them.
#include <array>

#include "engine/guard/Guarded.h"
#include "game/core/RegisteredComponent.h"

class PetTable;

class PetStat : public RegisteredComponent {
  public:
    static constexpr int kPassiveSlots = 5;
    static constexpr int kIntervalPassive = 3;

    int m_iCurPetIndex = -1;  // pet table index of the active pet; -1 none
    std::array<int, kPassiveSlots> m_CurPetPassiveIndex{-1, -1, -1, -1, -1};  // -1 empty slot
    engine::GuardedFloat m_TotalAttackStr = 0.f;     // one full pet attack: all owned pets summed
    engine::GuardedFloat m_CurAttackInterval = 0.f;  // base seconds between pet attacks
    engine::GuardedInt m_AttackCnt = 0;              // hits per pet attack
    engine::GuardedFloat m_LastAttackTime = 0.f;     // app time of the last pet attack
    int m_iPetTotalCnt = 0;                          // owned pets (rank > 0)

    // Creates the object "PetStat" under parent with this component and fills Main::m_PetStat.
    static PetStat& Build(engine::GameObject& parent);

    // The rank at which passive slot k opens: 1, 2, 4, 10, 12.
    static int UnlockRankOfSlot(int slot);

    // Clears the passives; with a row makes it the active pet (totals, interval, hits, the passives
    // its rank unlocks); without one there is no active pet. Recomputes the player's stats either way.
    void Init(const PetTable* row);
    // True when one of the five slots holds the passive; false for negative numbers (empty slots).
    bool isExistPassive(int passive) const;
    // Base interval, -1 s with rune 1 of skill 3, -1 s more with passive 3.
    float GetAttackInterval() const;
    // Sum of the attack of every owned pet; raises quest 5 to it.
    void UpdateTotalATK();
    // Number of owned pets; raises quest 4 to it.
    void UpdateTotalCnt();
};
