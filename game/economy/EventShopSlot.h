#pragma once
// One event package of the package shop: picture, name, price and a note that it sells once (or that
// it was bought). The row's button opens the package's confirmation, or says the package is sold out
// (numbered text 145) once it was bought.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Label;
class Sprite;
}  // namespace engine
class ShopTable;

class EventShopSlot : public engine::Component {
  public:
    static constexpr engine::Vec2 kSize{560, 136};
    static constexpr int kTextSoldOnce = 145;

    bool m_isUse = false;
    ShopTable* m_pSHT = nullptr;
    engine::Sprite* m_Image = nullptr;
    engine::Label* m_NameLabel = nullptr;
    engine::Label* m_PriceLabel = nullptr;
    engine::GameObject* m_LimitObj = nullptr;
    engine::GameObject* m_PurchasedObj = nullptr;

    static EventShopSlot* Build(engine::GameObject& grid);

    void SetData(ShopTable* _pSHT);
    // m_BuyCnt <= 0: the confirmation; otherwise numbered text 145.
    void ClickBuyBtn();
};
