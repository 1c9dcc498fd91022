#pragma once
// The fill list of the deck screen: every owned weapon not already in the selected deck, in the
// order obtained; a tap puts the weapon into the target slot of the selected deck. Opening it for
// another slot while it is up only retargets it.
#include <vector>

#include "game/core/RegisteredComponent.h"
#include "game/growth/GrowthFrame.h"
#include "game/growth/WeaponInvenSlot.h"
#include "game/ui/ListScrollRefresh.h"
#include "game/ui/ListSlotPool.h"

namespace engine {
class GameObject;
}
class WeaponData;

class WeaponSettingInvenWindow : public RegisteredComponent {
  public:
    static constexpr int kPanelDepth = 490;
    static constexpr float kFillDelay = 0.2f;

    bool m_isVisible = false;
    int m_SettingSlotArrayIndex = 0;  // the target slot, 0-4
    GrowthFrame m_Frame;
    ListSlotPool<WeaponInvenSlot> m_Pool;
    ListScrollRefresh m_ScrollRefresh;
    std::vector<WeaponInvenSlot*>& m_SlotList = m_Pool.m_SlotList;

    static engine::GameObject& Build(engine::GameObject& uiRoot);

    // Always stores the target slot; fills and slides in only when not yet visible.
    void OpenWindow(int _SettingSlotArrayIndex);
    void CloseWindow();
    void UpdateWindow();
    // Whether a weapon id stands in one of the five slots of the selected deck.
    bool isExistCurDeck(int _WeaponID) const;
    // Puts the weapon into the target slot of the selected deck, then refreshes this list and the deck
    // screen. The list stays open.
    void SetWeapon(const WeaponData& weapon);

  protected:
    void Update() override;
};
