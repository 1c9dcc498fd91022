#pragma once
// The details of one item: its icon, name and description in the selected language.
#include "game/core/RegisteredComponent.h"
#include "game/growth/GrowthFrame.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine
class ItemListSlot;
class ItemTable;

class ItemInfoWindow : public RegisteredComponent {
  public:
    static constexpr int kPanelDepth = 530;

    bool m_isVisible = false;
    ItemTable* m_pITM = nullptr;
    GrowthFrame m_Frame;
    ItemListSlot* m_ItemSlot = nullptr;
    engine::Label* m_NameLabel = nullptr;
    engine::Label* m_DescLabel = nullptr;

    static engine::GameObject& Build(engine::GameObject& uiRoot);

    // Shows the item (also when already open: the details follow the item tapped last).
    void OpenWindow(ItemTable* _pITM);
    void CloseWindow();
};
