#pragma once
// One offer of the weapon exchange: a weapon table row with its icon, name and price in weapon
// change cards (10, 20, 40, 80, 160 for grades 1-5). Buying takes the cards and adds a new weapon of
// that kind at the end of the inventory.
#include <optional>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine
class WeaponSlot;
class WeaponTable;

class ChangeWeaponSlot : public engine::Component {
  public:
    static constexpr float kHeight = 124;
    static constexpr float kWidth = 576;
    static constexpr int kChangeCardItem = 7;
    static constexpr int kNotEnoughCardsText = 136;
    static constexpr const char* kBuySound = "Collect star 3";

    bool m_isUse = false;  // list row pool
    WeaponTable* m_pWPT = nullptr;
    WeaponSlot* m_WeaponSlot = nullptr;
    engine::Label* m_NameLabel = nullptr;
    engine::Label* m_CostLabel = nullptr;
    engine::GameObject* m_BuyButton = nullptr;
    engine::GameObject* m_GetEffect = nullptr;

    // The price of a grade; none outside grades 1-5 (such a weapon is not offered for cards).
    static std::optional<int> CostOfGrade(int grade);

    void SetData(WeaponTable* _pWPT);
    // Not enough cards: message 136, nothing changes. Otherwise the weapon is made, quest 15 counts
    // one, the cards are paid, the get effect and its sound play and the card count is redrawn.
    void ClickBuy();

    // Creates one row (hidden) under the exchange list's grid.
    static ChangeWeaponSlot* Build(engine::GameObject& grid);
};
