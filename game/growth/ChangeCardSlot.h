#pragma once
// One offer of the pet card exchange: a summoned pet as its card (in inventory mode), its name, the
// price in pet change cards by the pet's grade ("x{0}") and the exchange button.
#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine
class PetListSlot;
class PetTable;

class ChangeCardSlot : public engine::Component {
  public:
    static constexpr int kTextNotEnough = 135;

    // Taken by the exchange's row pool.
    bool m_isUse = false;
    PetTable* m_pPET = nullptr;
    PetListSlot* m_PetListSlot = nullptr;
    engine::Label* m_NameLabel = nullptr;
    engine::Label* m_PriceLabel = nullptr;
    engine::Label* m_BuyCaption = nullptr;
    engine::GameObject* m_BuyBtn = nullptr;
    engine::GameObject* m_GetEffect = nullptr;

    // Builds a row named "Slot" under the grid object.
    static ChangeCardSlot* Build(engine::GameObject& gridObject);

    void SetData(PetTable* _pPET);
    // Without enough pet change cards: text 135 in a message box. Otherwise one card of the pet for
    // the price, quest 14 counted, the row's effect and "Collect star 3"; the label and row refresh.
    void ClickBuy();

    // Pet change cards asked for one card of a pet of that grade: 10, 20, 40, 80, 160 for 1-5.
    static int Price(int grade);
};
