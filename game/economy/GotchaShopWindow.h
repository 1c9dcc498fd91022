#pragma once
// The lottery shelf, the first of the three shop tabs: every lottery offer of the shop table
// (category 0) as a row that opens the draw screen. It pops up over the lobby with the jewel counter
// beside it; closing it also closes the draw screen (which ends an automatic series).
#include "game/core/RegisteredComponent.h"
#include "game/economy/GotchaShopSlot.h"
#include "game/ui/ListScrollRefresh.h"
#include "game/ui/ListSlotPool.h"

namespace engine {
class GameObject;
}
class PanelShowManager_Scale;

class GotchaShopWindow : public RegisteredComponent {
  public:
    bool m_isVisible = false;
    engine::GameObject* m_MainPanel = nullptr;
    PanelShowManager_Scale* m_PanelShowManager = nullptr;
    ListSlotPool<GotchaShopSlot> m_Pool;
    ListScrollRefresh m_ScrollRefresh;

    // Builds the shelf under the interface root (hidden), fills Main::m_GotchaShopWindow and returns
    // the window's root object.
    static engine::GameObject& Build(engine::GameObject& uiRoot);

    // Nothing when visible: tutorial hint, fills the list, opens the jewel counter, pops up.
    void OpenWindow();
    // Only when visible: closes the draw screen and the jewel counter, then shrinks away.
    void CloseWindow();
    // The three tabs: nothing here / the package shop / the jewel shop.
    void ClickGotchaBtn() {}
    void ClickEventBtn();
    void ClickBuyRubyBtn();
    // One row per lottery offer, in table order, named by its table position.
    void UpdateItemList();

  protected:
    void Update() override;
};
