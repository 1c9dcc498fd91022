#pragma once
// One card-lottery offer on the lottery shelf: its picture and name in the player's language and a
// button that opens the draw screen with it.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Label;
class Sprite;
}  // namespace engine
class ShopTable;

class GotchaShopSlot : public engine::Component {
  public:
    static constexpr engine::Vec2 kSize{560, 220};

    bool m_isUse = false;
    ShopTable* m_pSHT = nullptr;
    engine::Sprite* m_Image = nullptr;
    engine::Label* m_NameLabel = nullptr;

    // Builds a row named "Slot" under the grid.
    static GotchaShopSlot* Build(engine::GameObject& grid);

    void SetData(ShopTable* _pSHT);
    // Opens the draw screen with the row's offer.
    void ClickBuyBtn();
};
