/*
 * Turns a weapon's stored experience, upgrade and kind into a level, an attack value and
 * experience figures, and adds up the attack of the selected deck. The kind comes from the weapon
 * table through KindOf, the level and attack rows from m_WPL through LevelRule. Both deck totals
 * walk the same slots with ForEachDeckWeapon: one sums plain attack and reports it to the quests,
 * the other adds element bonuses and the pet passive against the current enemy. Missing tables or
 * user data give level 1 or zero attack instead of a failure.
 */
#include "game/battle/WeaponStat.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/battle/EnemyStat.h"
#include "game/battle/LevelRule.h"
#include "game/battle/PetStat.h"
#include "game/core/Main.h"
#include "game/profile/UserData.h"
#include "game/profile/WeaponData.h"
#include "game/tables/GameTableManager.h"
#include "game/tables/QuestCounter.h"

namespace {
constexpr int kElementCount = 5;

// Returns null without the tables or for an unknown kind, so callers must check. The warning is
// keyed by kind, so a second weapon of the same unknown kind logs nothing more.
const WeaponTable* KindOf(const WeaponData& weapon) {
    if (!Main::m_GameTableManager) return nullptr;
    const WeaponTable* kind = Main::m_GameTableManager->Find_WPT_Table(weapon.m_WPTIndex);
    if (!kind)
        engine::Log::warnOnce("WeaponStat.kind." + std::to_string(weapon.m_WPTIndex),
                              "WeaponStat: weapon " + std::to_string(weapon.m_id) + " has unknown kind " +
                                  std::to_string(weapon.m_WPTIndex) + "; it adds no attack");
    return kind;
}

bool HasPetPassive(int passive) {
    return Main::m_PetStat && Main::m_PetStat->isExistPassive(passive);
}

// Cuts the share down to a whole number: 15 percent of 250 is 37.5 and gives 37.
float TruncatedPercent(float value, float percent) {
    return static_cast<float>(static_cast<int64_t>(value / 100.f * percent));
}
}  // namespace

WeaponStat& WeaponStat::Build(engine::GameObject& parent) {
    WeaponStat& stat = parent.createChild("WeaponStat").addComponent<WeaponStat>();
    Main::Register(Main::m_WeaponStat, stat);
    return stat;
}

const WeaponLevelTable* WeaponStat::WeaponLevelRow(int level) {
    if (!Main::m_GameTableManager) return nullptr;
    return LevelRule::RowOf(Main::m_GameTableManager->m_WPL, level, "WPL");
}

int WeaponStat::GetLevel(int64_t exp) const {
    if (!Main::m_GameTableManager) return 1;
    return LevelRule::LevelOf(Main::m_GameTableManager->m_WPL, exp);
}

// Ten levels for each upgrade and grade step: upgrade 2 with grade 3 allows level 50. An unknown
// kind counts as grade 0.
int WeaponStat::GetMaxLevel(const WeaponData& weapon) const {
    const WeaponTable* kind = KindOf(weapon);
    const int grade = kind ? kind->m_iGrade : 0;
    return (int{weapon.m_iCurUpGrade} + grade) * 10;
}

// Upgrade and grade act as extra levels when picking the row: level 12, upgrade 2 and grade 3 read
// the attack of row 17. addLevel shifts the row further, which gives the attack at a higher level
// without changing the weapon.
int WeaponStat::GetATK(const WeaponData& weapon, int addLevel) const {
    const WeaponTable* kind = KindOf(weapon);
    if (!kind) return 0;
    const int level = addLevel + GetLevel(weapon.m_iCurExp) + int{weapon.m_iCurUpGrade} + kind->m_iGrade;
    const WeaponLevelTable* row = WeaponLevelRow(level);
    return row ? int{row->m_iATK} : 0;
}

int64_t WeaponStat::GetCurLevelExpValue(int64_t exp) const {
    return LevelRule::ExpInsideLevel(WeaponLevelRow(GetLevel(exp)), exp);
}

// Gives 0 when there is no row, so check before dividing by it.
int64_t WeaponStat::GetCurLevelMaxExpValue(int64_t exp) const {
    const WeaponLevelTable* row = WeaponLevelRow(GetLevel(exp));
    return row ? int64_t{row->m_iNextLevelNeedExp} : 0;
}

template <typename Fn>
void WeaponStat::ForEachDeckWeapon(Fn&& fn) const {
    UserData* user = Main::m_UserData;
    if (!user) return;
    const int deck = user->m_SelectedWeaponDeckIndex;
    // The decks lie one after another in a single list, so a bad deck number would index outside
    // it.
    if (deck < 0 || deck >= UserData::kDeckCount) {
        engine::Log::warnOnce("WeaponStat.deck", "WeaponStat: selected deck " + std::to_string(deck) +
                                                     " does not exist; the deck adds no attack");
        return;
    }
    for (int slot = 0; slot < kDeckSize; ++slot) {
        const int32_t id = user->m_WeaponDeckList[static_cast<size_t>(deck * kDeckSize + slot)];
        // Slots whose id matches no weapon of the user are skipped.
        if (const WeaponData* weapon = user->FindWeapon(id)) fn(*weapon);
    }
}

int WeaponStat::GetCurDeckWeaponTotalATK() const {
    int total = 0;
    ForEachDeckWeapon([&](const WeaponData& weapon) { total += GetATK(weapon, 0); });
    // Each call also reports the total as quest progress, even when it is 0.
    QuestCounter::UpdateQuest(QuestCounter::kDeckAttack, total);
    return total;
}

float WeaponStat::RealWeaponATK(const WeaponData& weapon, int enemyElement) const {
    const WeaponTable* kind = KindOf(weapon);
    if (!kind) return 0.f;
    float attack = static_cast<float>(GetATK(weapon, 0));
    const int level = GetLevel(weapon.m_iCurExp);
    float bonus = 0.f;
    for (int entry = 0; entry < WeaponTable::kBonusCount; ++entry) {
        const size_t j = static_cast<size_t>(entry);
        // Unlocking compares the level from experience alone, without the upgrade and grade that
        // GetATK adds. Several matching entries add up, each taken from the plain attack.
        if (level >= kind->m_UnLockLevel[j] && enemyElement == kind->m_vsElementIndex[j])
            bonus += TruncatedPercent(attack, kind->m_ATKPercent[j]);
    }
    // The pet passive is chosen by the weapon's first element entry, not by the enemy. It is
    // applied after the bonuses are summed, so it does not enlarge them.
    const int element = kind->m_vsElementIndex[0];
    if (element >= 0 && element < kElementCount && HasPetPassive(kElementPassiveBase + element))
        attack += TruncatedPercent(attack, static_cast<float>(kElementPassivePercent));
    return attack + bonus;
}

engine::GuardedInt WeaponStat::GetRealCurDeckWeaponTotalATK() const {
    const int enemyElement = Main::m_EnemyStat ? int{Main::m_EnemyStat->m_CurElement} : -1;
    float total = 0.f;
    ForEachDeckWeapon([&](const WeaponData& weapon) { total += RealWeaponATK(weapon, enemyElement); });
    // Every summand is already whole because TruncatedPercent cuts each share, so this cast has no
    // fraction to drop.
    return engine::GuardedInt{static_cast<int32_t>(total)};
}
