#pragma once
// One weapon of a weapon list (the inventory, the destroy list and the deck's fill list): its icon
// (WeaponSlot) and "Lv.{0}". The row holds the profile's shared pointer to the weapon, so a weapon
// removed from the inventory meanwhile stays valid until the list refills.
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "game/ui/ListSlotPool.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine
class UserData;
class WeaponData;
class WeaponSlot;

class WeaponInvenSlot : public engine::Component {
  public:
    static constexpr float kCellWidth = 114;
    static constexpr float kCellHeight = 150;

    bool m_isUse = false;  // list row pool
    std::shared_ptr<WeaponData> m_pWeaponData;
    WeaponSlot* m_WeaponSlot = nullptr;
    engine::Label* m_LevelLabel = nullptr;

    // Shows the weapon (its kind's icon, or the placeholder for a kind the table lacks) and its level.
    void SetData(std::shared_ptr<WeaponData> _pWeaponData);
    // By the list that is visible, in this order: the weapon inventory opens the enchant window
    // (from no deck slot; not for a kind the table lacks), the destroy list opens the destroy
    // confirmation, the fill list puts the weapon into its target deck slot.
    void ClickBtn();

    // Creates one row (hidden) under a list's grid.
    static WeaponInvenSlot* Build(engine::GameObject& grid);

    // Refills a weapon list with the inventory in bag order, leaving out the weapons `leaveOut`
    // names; rows are named by bag position so a row keeps its place across refills.
    using WeaponFilter = std::function<bool(const WeaponData&)>;
    static void FillWithInventory(ListSlotPool<WeaponInvenSlot>& pool, const UserData* user,
                                  const WeaponFilter& leaveOut = {});
};
