#pragma once
// One jewel pack of the jewel shop: picture, "name+bonus" (the whole bonus before the pack's first
// purchase, a tenth of it afterwards), which bonus it is, the price as the store shows it and the buy
// button, which starts the store purchase. While the store is not available the row says so instead
// of offering the button.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Label;
class Sprite;
}  // namespace engine
class ShopTable;

class RubyShopSlot : public engine::Component {
  public:
    static constexpr engine::Vec2 kSize{560, 150};
    static constexpr int kTextFirstBonus = 140;
    static constexpr int kTextBonus = 141;
    static constexpr int kTextBonusUnit = 142;

    bool m_isUse = false;
    ShopTable* m_pSHT = nullptr;
    engine::Sprite* m_Image = nullptr;
    engine::Label* m_NameLabel = nullptr;
    engine::Label* m_BonusLabel = nullptr;
    engine::Label* m_PriceLabel = nullptr;
    engine::GameObject* m_BuyBtn = nullptr;
    engine::Label* m_UnavailableLabel = nullptr;

    static RubyShopSlot* Build(engine::GameObject& grid);

    void SetData(ShopTable* _pSHT);
    void ClickBuyBtn();

    // The bonus shown for a pack: getvalue while it was never bought, getvalue / 10 afterwards.
    static int ShownBonus(const ShopTable& row);
    // "{0}+{1}{2}": name, bonus, numbered text 142.
    static std::string NameText(const ShopTable& row);
};
