#pragma once
// The player character's battle numbers: level, HP, MP, attack and the running-skill flags. Every
// change of HP or MP goes through the operations below and is pushed to the HP/MP bar
// (Main::m_MyHPBar, when it exists). All arithmetic is single precision, truncation toward zero.
//
// Levels the level table lacks: the level rule never returns more than the last row's level, and a
// lookup of a level past the last row reads the last row (docs/balance.md). An empty table gives level
// 1 and zero numbers; nothing here crashes or reads past the table.
#include <cstdint>

#include "engine/guard/Guarded.h"
#include "game/core/RegisteredComponent.h"

class LevelTable;

class MyStat : public RegisteredComponent {
  public:
    static constexpr float kStartMP = 100.f;
    static constexpr int kCriticalPercent = 7;
    static constexpr float kAutoMPInterval = 1.f;

    engine::GuardedInt m_iLevel = 1;     // level last computed by ResetStat
    engine::GuardedFloat m_CurHP = 0.f;  // 0 means dead
    engine::GuardedFloat m_MaxHP = 0.f;
    engine::GuardedFloat m_CurMP = kStartMP;
    engine::GuardedFloat m_MaxMP = kStartMP;
    engine::GuardedFloat m_CurAttackStr = 0.f;    // own attack with pet passive 7; no weapons
    engine::GuardedFloat m_LastAttackTime = 0.f;  // app time of the last normal attack
    bool m_isAttacking = false;                   // a skill is running
    int m_UseSkillIndex = 0;                      // the last skill fired (0..3)
    float m_AutoAddMPTime = 0.f;                  // accumulator of the once-per-second MP gain

    // Creates the object "MyStat" under parent with this component and fills Main::m_MyStat.
    static MyStat& Build(engine::GameObject& parent);

    // The level of an experience: the level of the last row (in file order) whose minimum is not
    // above it; 1 below the first row or with no table.
    int GetLevel(int64_t exp) const;
    // The player's level now: the level of the profile's experience (1 without a profile or table).
    static int GetPlayerLevel();
    // Experience inside the current level (exp - row minimum, computed in 32 bits); 0 without a row.
    int64_t GetCurLevelExpValue(int64_t exp) const;
    // Experience span of the current level; 0 without a row.
    int64_t GetCurLevelMaxExpValue(int64_t exp) const;

    // Level, attack (+5 % with pet passive 7) and maximum HP (+30 % with passive 6) from the
    // profile's experience; clips current HP to the new maximum (never raises it); resets the bar.
    void ResetStat();
    // Full HP, MP back to 100, HP bar refreshed, skill cool-downs reset.
    void ResetHP();
    // Sets both maximum and current MP; refreshes the MP gauge.
    void SetMP(int value);
    // Adds to current MP, capped at the maximum (no lower bound); refreshes the MP gauge.
    void AddMP(float amount);
    // MP gained per normal attack: 2 with rune 3 of skill 3, else 1.
    float GetAddMPValue() const;
    // Heals (positive) or damages (negative) a living character, clamped to 0..max; a character at
    // exactly 0 HP is left alone. Refreshes the HP bar.
    void AddHP(float amount);
    // Incoming damage after runes: -20 % with rune 2 of skill 3; 0 while skill 0 runs with rune 2.
    float ReduceDamage(float damage) const;
    // Own attack plus the deck's attack against the current enemy, +20 % with rune 0 of skill 3.
    engine::GuardedFloat GetRealAttackStr() const;
    // True with probability 7/100 (a draw 0..99 below 7).
    bool isCritical() const;

    // True when the skill table row `skill` has rune `rune` chosen; false without the table or row.
    static bool IsRuneChosen(int skill, int rune);
    // True when the active pet holds the passive; false without a pet stat holder.
    static bool HasPetPassive(int passive);
    // The level table row of a level: the last row for levels past the table, null for an empty
    // table or a level below 1.
    static const LevelTable* LevelRow(int level);

    // The once-per-second MP gain of pet passive 2 for one frame of `deltaTime` seconds.
    void TickAutoMP(float deltaTime);

  protected:
    void Update() override;

  private:
    void RefreshHPBar();
    void RefreshMPGauge();
};
