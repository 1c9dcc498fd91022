#pragma once
// The dismantle tab of the bag: every owned weapon, equipped ones included; a tap opens the destroy
// confirmation for it.
#include <vector>

#include "game/core/RegisteredComponent.h"
#include "game/growth/GrowthFrame.h"
#include "game/growth/WeaponInvenSlot.h"
#include "game/ui/ListScrollRefresh.h"
#include "game/ui/ListSlotPool.h"

namespace engine {
class GameObject;
}

class DestroyInvenWindow : public RegisteredComponent {
  public:
    static constexpr int kPanelDepth = 480;

    bool m_isVisible = false;
    GrowthFrame m_Frame;
    ListSlotPool<WeaponInvenSlot> m_Pool;
    ListScrollRefresh m_ScrollRefresh;
    std::vector<WeaponInvenSlot*>& m_SlotList = m_Pool.m_SlotList;

    static engine::GameObject& Build(engine::GameObject& uiRoot);

    // Nothing when visible; otherwise the fill and the pop-up.
    void OpenWindow();
    // Also closes the enchant window; nothing when hidden.
    void CloseWindow();
    void UpdateWindow();

    // The bag's tabs: the materials / the weapon list / this list (nothing).
    void ClickSort_Material();
    void ClickSort_Weapon();
    void ClickSort_Destory() {}

  protected:
    void Update() override;
};
