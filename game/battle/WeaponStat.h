#pragma once
// Weapon levels and attack, and the attack of the selected weapon deck (plain, and against the current
// enemy's element with the weapons' element bonuses and pet passives 18-22). No state of its own.
//
// Weapon levels the weapon level table lacks: a lookup past the last row reads the last row
// (the rule of docs/balance.md for the level table); an empty table gives zero attack.
#include <cstdint>

#include "engine/guard/Guarded.h"
#include "game/core/RegisteredComponent.h"

class WeaponData;
class WeaponLevelTable;
class WeaponTable;

class WeaponStat : public RegisteredComponent {
  public:
    static constexpr int kDeckSize = 5;
    static constexpr int kElementPassiveBase = 18;  // passive 18 + e: deck weapons of element e +10 %
    static constexpr int kElementPassivePercent = 10;

    // Creates the object "WeaponStat" under parent with this component and fills Main::m_WeaponStat.
    static WeaponStat& Build(engine::GameObject& parent);

    // The level of a weapon experience by the player's level rule over the weapon level table.
    int GetLevel(int64_t exp) const;
    // (upgrades + grade) x 10; the grade counts 0 when the weapon kind is unknown.
    int GetMaxLevel(const WeaponData& weapon) const;
    // Attack of row (addLevel + level + upgrades + grade) of the weapon level table; 0 without a row.
    int GetATK(const WeaponData& weapon, int addLevel = 0) const;
    // Experience inside the current weapon level (32-bit difference); 0 without a row.
    int64_t GetCurLevelExpValue(int64_t exp) const;
    // Experience span of the current weapon level; 0 without a row.
    int64_t GetCurLevelMaxExpValue(int64_t exp) const;
    // Sum of GetATK over the selected deck's weapons; raises quest 6 to the sum.
    int GetCurDeckWeaponTotalATK() const;
    // The deck's attack against the current enemy's element (Main::m_EnemyStat; none matches
    // without it): element bonuses of unlocked entries and passives 18-22. Recomputed per hit.
    engine::GuardedInt GetRealCurDeckWeaponTotalATK() const;

    // The attack one weapon adds against an enemy of `enemyElement` (-1 for no enemy).
    float RealWeaponATK(const WeaponData& weapon, int enemyElement) const;
    // The weapon level table row of a level: the last row past the table, null for an empty table
    // or a level below 1.
    static const WeaponLevelTable* WeaponLevelRow(int level);

  private:
    // Calls fn(weapon) for each weapon of the selected deck that resolves in the profile.
    template <typename Fn>
    void ForEachDeckWeapon(Fn&& fn) const;
};
