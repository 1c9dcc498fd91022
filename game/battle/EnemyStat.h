#pragma once
// The numbers of the one enemy on the field; every spawn re-initialises it. Numbers come from the
// level table row of the enemy's level by the stage kind (Main::m_StageManager->m_StageType, Normal
// without a stage manager). A level past the table's last row uses the last row (docs/balance.md);
// m_iLevel keeps the true level.
#include <cstdint>

#include "engine/guard/Guarded.h"
#include "game/core/RegisteredComponent.h"

class LevelTable;
enum class StageType : int32_t;

class EnemyStat : public RegisteredComponent {
  public:
    static constexpr float kBossAttackInterval = 3.5f;

    engine::GuardedInt m_iLevel = 0;
    const LevelTable* m_pLVT = nullptr;  // row of the level; null with no level table
    engine::GuardedFloat m_CurHP = 0.f;  // 0 means dead
    engine::GuardedFloat m_MaxHP = 0.f;
    engine::GuardedFloat m_CurAttackStr = 0.f;       // damage of one enemy attack
    engine::GuardedFloat m_CurAttackInterval = 0.f;  // seconds between attacks; 0 never attacks
    engine::GuardedFloat m_LastAttackTime = 0.f;     // app time of the last attack or of the spawn
    engine::GuardedInt m_CurElement = 0;             // element 0..4
    engine::GuardedInt m_GodMode = false;            // guarded flag: while set the enemy takes no damage
    engine::GuardedInt m_Stun = false;               // guarded flag: the stun mark of skill 2 shows

    // Creates the object "EnemyStat" under parent with this component and fills Main::m_EnemyStat.
    static EnemyStat& Build(engine::GameObject& parent);

    // Sets up the enemy of `level` for the current stage kind; the next attack comes one full
    // interval from now. Element and flags are left to the spawn.
    void Init(int level);
    // The same for a given stage kind.
    void Init(int level, StageType kind);
    // Current HP += amount, floored at 0; no upper cap.
    void AddHP(float amount);
    // Current HP above 0.
    bool isAlive() const;
    // Sets maximum and current HP.
    void SetMaxHP(int hp);
};
