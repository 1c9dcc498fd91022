#pragma once
// The confirmation of one event package: its picture, what it holds (a card of its pet, the points
// and the jewels) and its price; the buy button starts the store purchase and closes it.
#include "game/core/RegisteredComponent.h"
#include "game/lobby/PetCardIcon.h"

namespace engine {
class GameObject;
class Label;
class Sprite;
}  // namespace engine
class PanelShowManager_Scale;
class ShopTable;

class EventItemWindow : public RegisteredComponent {
  public:
    bool m_isVisible = false;
    ShopTable* m_pSHT = nullptr;
    engine::GameObject* m_MainPanel = nullptr;
    PanelShowManager_Scale* m_PanelShowManager = nullptr;
    engine::Sprite* m_Image = nullptr;
    engine::Label* m_NameLabel = nullptr;
    PetCardIcon m_PetRow;
    engine::Label* m_PointLabel = nullptr;
    engine::Label* m_JewelLabel = nullptr;
    engine::Label* m_PriceLabel = nullptr;

    static engine::GameObject& Build(engine::GameObject& uiRoot);

    // Tutorial hint, then shows the package (again with another one when already open).
    void OpenWindow(ShopTable* _pSHT);
    void CloseWindow();
    // Starts the store purchase of the package and closes the confirmation.
    void ClickBuyBtn();
};
