#pragma once
// The two materials of a weapon, what its next upgrade costs and what destroying it gives back.
// The first material (item 1) serves every weapon; the second is the element material of the
// weapon's first element (items 2-6 for dark, fire, light, water, wind). With u upgrades done, the
// next upgrade costs 8 (u + 1) and 4 (u + 1); destroying it yields, for k = 1 ... u + 1, a whole
// number from 8k to 16k - 1 and one from 4k to 8k - 1 (upper ends exclusive), summed.
#include <array>

class WeaponData;
class WeaponTable;

class WeaponMaterials {
  public:
    static constexpr int kFirstMaterialItem = 1;
    static constexpr int kElementMaterialBase = 2;
    static constexpr int kFirstPerUpgrade = 8;
    static constexpr int kElementPerUpgrade = 4;
    static constexpr int kElementCount = 5;

    using Pair = std::array<int, 2>;

    // Item table indexes of the two materials of a weapon kind; -1 for the second when the kind's
    // first element is not one of the five (no such material is held, none is given).
    static Pair Items(const WeaponTable& kind);
    // Counts of the two materials the next upgrade of a weapon with `upgrades` done costs.
    static Pair UpgradeCost(int upgrades);
    // A roll of the two yields of destroying a weapon with `upgrades` done (BattleRandom).
    static Pair RollDestroyYield(int upgrades);
    // The counts held of the two items (0 for an item the table lacks).
    static Pair Held(const Pair& items);
    // Whether the held counts cover the next upgrade of this weapon (false for an unknown kind).
    static bool CanPayUpgrade(const WeaponData& weapon);
};
