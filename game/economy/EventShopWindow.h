#pragma once
// The package shop, the third shop tab: every event package of the shop table (category 1), each
// sold once. A row opens the package's confirmation (EventItemWindow); closing the shop closes it.
#include "game/core/RegisteredComponent.h"
#include "game/economy/EventShopSlot.h"
#include "game/ui/ListScrollRefresh.h"
#include "game/ui/ListSlotPool.h"

namespace engine {
class GameObject;
}
class PanelShowManager_Scale;

class EventShopWindow : public RegisteredComponent {
  public:
    bool m_isVisible = false;
    engine::GameObject* m_MainPanel = nullptr;
    PanelShowManager_Scale* m_PanelShowManager = nullptr;
    ListSlotPool<EventShopSlot> m_Pool;
    ListScrollRefresh m_ScrollRefresh;

    static engine::GameObject& Build(engine::GameObject& uiRoot);

    // Nothing when visible: tutorial hint, rebuilds the list, opens the jewel counter, pops up.
    void OpenWindow();
    // Only when visible: closes the confirmation and the jewel counter and shrinks away.
    void CloseWindow();
    // One row per package, in table order, named by its table position.
    void UpdateItemList();
    // The tabs: the lottery shelf / the jewel shop / nothing here.
    void ClickGotchaBtn();
    void ClickBuyRubyBtn();
    void ClickEventBtn() {}

  protected:
    void Update() override;
};
