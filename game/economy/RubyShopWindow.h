#pragma once
// The jewel shop, the second shop tab: every jewel pack of the shop table (category 2) with its
// price and buy button, and a note on the first-purchase bonus. The list is rebuilt after each
// credited pack (its bonus drops to a tenth) and when the store turns out not to be available.
#include "game/core/RegisteredComponent.h"
#include "game/economy/RubyShopSlot.h"
#include "game/ui/ListScrollRefresh.h"
#include "game/ui/ListSlotPool.h"

namespace engine {
class GameObject;
}
class PanelShowManager_Scale;

class RubyShopWindow : public RegisteredComponent {
  public:
    bool m_isVisible = false;
    engine::GameObject* m_MainPanel = nullptr;
    PanelShowManager_Scale* m_PanelShowManager = nullptr;
    ListSlotPool<RubyShopSlot> m_Pool;
    ListScrollRefresh m_ScrollRefresh;

    static engine::GameObject& Build(engine::GameObject& uiRoot);

    // Nothing when visible: tutorial hint, rebuilds the list, opens the jewel counter, pops up.
    void OpenWindow();
    // Only when visible: closes the jewel counter and shrinks away.
    void CloseWindow();
    // One row per jewel pack, in table order.
    void UpdateItemList();
    // The tabs: the lottery shelf / nothing here / the package shop.
    void ClickGotchaBtn();
    void ClickBuyRubyBtn() {}
    void ClickEventBtn();

  protected:
    void Update() override;
};
