#pragma once
// The pet card exchange: pet change cards (item 0) traded for one more card of a pet the player has
// summoned, at a price by the pet's grade. Opened by the lobby's change-pet button; pops up over the
// lobby.
#include "game/core/RegisteredComponent.h"
#include "game/growth/ChangeCardSlot.h"
#include "game/ui/ListScrollRefresh.h"
#include "game/ui/ListSlotPool.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine
class PanelShowManager_Scale;

class ChangeCardWindow : public RegisteredComponent {
  public:
    static constexpr int kTextCardsOwned = 134;
    static constexpr int kPetChangeCardItem = 0;
    static constexpr float kScrollRefreshDelay = 1.f;

    bool m_isVisible = false;
    engine::GameObject* m_MainPanel = nullptr;
    PanelShowManager_Scale* m_PanelShowManager = nullptr;
    ListSlotPool<ChangeCardSlot> m_Pool;
    ListScrollRefresh m_ScrollRefresh;
    engine::Label* m_LeftCardCntLabel = nullptr;

    // Builds the exchange under the interface root (hidden), fills Main::m_ChangeCardWindow and returns
    // the window's root object.
    static engine::GameObject& Build(engine::GameObject& uiRoot);

    // Only when hidden: the first-visit hint, the fill, the pop-up.
    void OpenWindow();
    void CloseWindow();
    // The owned change cards and one row per summoned pet in table order.
    void UpdateWindow();
    // Text 134 with the pet change cards owned.
    void UpdateLeftCardCntLabel();
    // The tabs do nothing.
    void ClickPet() {}
    void ClickWeapon() {}

    // Pet change cards owned (0 without the item row; never below 0).
    static int OwnedChangeCards();

  protected:
    void Update() override;
};
