#pragma once
// The materials tab of the bag: every item the player holds (count above 0), in item table order,
// with its count; a tap shows the item's details.
#include <vector>

#include "game/core/RegisteredComponent.h"
#include "game/growth/GrowthFrame.h"
#include "game/growth/ItemListSlot.h"
#include "game/ui/ListScrollRefresh.h"
#include "game/ui/ListSlotPool.h"

namespace engine {
class GameObject;
}

class ItemInvenWindow : public RegisteredComponent {
  public:
    static constexpr int kPanelDepth = 480;

    bool m_isVisible = false;
    GrowthFrame m_Frame;
    ListSlotPool<ItemListSlot> m_Pool;
    ListScrollRefresh m_ScrollRefresh;
    std::vector<ItemListSlot*>& m_SlotList = m_Pool.m_SlotList;

    static engine::GameObject& Build(engine::GameObject& uiRoot);

    // Nothing when visible; otherwise the hint, the fill and the pop-up.
    void OpenWindow();
    // Also closes the item details; nothing when hidden.
    void CloseWindow();
    void UpdateWindow();

    // The bag's tabs: this list (nothing) / the weapon list / the destroy list.
    void ClickSort_Material() {}
    void ClickSort_Weapon();
    void ClickSort_Destory();

  protected:
    void Update() override;
};
