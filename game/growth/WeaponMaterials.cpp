/*
 * Computes what upgrading a weapon costs and what destroying it yields. Each pair holds the first
 * material at index 0 and the element material at index 1, so CanPayUpgrade can compare held
 * counts and cost index by index.
 */
#include "game/growth/WeaponMaterials.h"

#include <algorithm>

#include "game/battle/BattleRandom.h"
#include "game/core/Main.h"
#include "game/profile/WeaponData.h"
#include "game/tables/GameTableManager.h"

WeaponMaterials::Pair WeaponMaterials::Items(const WeaponTable& kind) {
    const int element = kind.m_vsElementIndex[0];
    return {kFirstMaterialItem,
            element >= 0 && element < kElementCount ? kElementMaterialBase + element : -1};
}

WeaponMaterials::Pair WeaponMaterials::UpgradeCost(int upgrades) {
    const int steps = std::max(upgrades, 0) + 1;
    return {kFirstPerUpgrade * steps, kElementPerUpgrade * steps};
}

WeaponMaterials::Pair WeaponMaterials::RollDestroyYield(int upgrades) {
    Pair yield{0, 0};
    // With one upgrade done, k runs over 1 and 2: the first material gives 8 to 15 plus 16 to 31,
    // so 24 to 46 in all, and the element material 12 to 22.
    for (int k = 1; k <= std::max(upgrades, 0) + 1; ++k) {
        yield[0] += BattleRandom::Range(kFirstPerUpgrade * k, 2 * kFirstPerUpgrade * k);
        yield[1] += BattleRandom::Range(kElementPerUpgrade * k, 2 * kElementPerUpgrade * k);
    }
    return yield;
}

WeaponMaterials::Pair WeaponMaterials::Held(const Pair& items) {
    Pair held{0, 0};
    GameTableManager* tables = Main::m_GameTableManager;
    for (size_t i = 0; i < items.size(); ++i)
        if (const ItemTable* row = tables && items[i] >= 0 ? tables->Find_ITM_Table(items[i]) : nullptr)
            held[i] = row->m_CurCnt;
    return held;
}

bool WeaponMaterials::CanPayUpgrade(const WeaponData& weapon) {
    const WeaponTable* kind =
        Main::m_GameTableManager ? Main::m_GameTableManager->Find_WPT_Table(weapon.m_WPTIndex) : nullptr;
    if (!kind) return false;
    const Pair held = Held(Items(*kind));
    const Pair cost = UpgradeCost(weapon.m_iCurUpGrade);
    // A kind without an element material holds 0 against a cost of at least 4, so its upgrade
    // can't be paid.
    return held[0] >= cost[0] && held[1] >= cost[1];
}
