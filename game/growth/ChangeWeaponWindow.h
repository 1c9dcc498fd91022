#pragma once
// The weapon exchange: every weapon of the weapon table, in table order, for weapon change cards,
// with the number of cards held. Opened from the lobby.
#include <vector>

#include "game/core/RegisteredComponent.h"
#include "game/growth/ChangeWeaponSlot.h"
#include "game/growth/GrowthFrame.h"
#include "game/ui/ListScrollRefresh.h"
#include "game/ui/ListSlotPool.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

class ChangeWeaponWindow : public RegisteredComponent {
  public:
    static constexpr int kPanelDepth = 480;
    static constexpr int kCardsHeldText = 137;
    static constexpr float kFillDelay = 1.f;

    bool m_isVisible = false;
    GrowthFrame m_Frame;
    engine::Label* m_LeftCardCntLabel = nullptr;
    ListSlotPool<ChangeWeaponSlot> m_Pool;
    ListScrollRefresh m_ScrollRefresh;
    std::vector<ChangeWeaponSlot*>& m_SlotList = m_Pool.m_SlotList;

    static engine::GameObject& Build(engine::GameObject& uiRoot);

    // Nothing when visible; otherwise the hint, UpdateWindow and the slide in.
    void OpenWindow();
    void CloseWindow();
    // The card count and one row per weapon table row.
    void UpdateWindow();
    // Numbered text 137 with the weapon change cards held.
    void UpdateLeftCardCntLabel();

    // The two tabs of the window do nothing.
    void ClickPet() {}
    void ClickWeapon() {}

  protected:
    void Update() override;
};
