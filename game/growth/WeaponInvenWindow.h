#pragma once
// The weapon tab of the bag: every owned weapon in the order obtained, equipped ones included. A tap
// opens the enchant window. The bag's other tabs lead to the materials and the destroy list.
#include <vector>

#include "game/core/RegisteredComponent.h"
#include "game/growth/GrowthFrame.h"
#include "game/growth/WeaponInvenSlot.h"
#include "game/ui/ListScrollRefresh.h"
#include "game/ui/ListSlotPool.h"

namespace engine {
class GameObject;
}

class WeaponInvenWindow : public RegisteredComponent {
  public:
    static constexpr int kPanelDepth = 480;
    static constexpr int kWeaponTab = 1;

    bool m_isVisible = false;
    GrowthFrame m_Frame;
    ListSlotPool<WeaponInvenSlot> m_Pool;
    ListScrollRefresh m_ScrollRefresh;
    std::vector<WeaponInvenSlot*>& m_SlotList = m_Pool.m_SlotList;

    static engine::GameObject& Build(engine::GameObject& uiRoot);

    // Nothing when visible; otherwise the hint, the fill and the pop-up.
    void OpenWindow();
    // Also closes the enchant window; nothing when hidden.
    void CloseWindow();
    void UpdateWindow();

    // The bag's tabs: the materials / this list (nothing) / the destroy list.
    void ClickSort_Material();
    void ClickSort_Weapon() {}
    void ClickSort_Destory();

  protected:
    void Update() override;
};
