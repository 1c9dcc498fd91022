#pragma once
// One pet as a card: the element frame, the portrait and the grade. In inventory mode (the pet list
// and the card exchange) it also shows the cards held against the cards the next step needs, with a
// gauge, the in-use mark of the active pet, and draws portrait and grade grey while the pet is not
// summoned; a tap then opens the pet screen. Other displays (lottery results, drops) show the plain
// card.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Label;
class Slider;
class Sprite;
}  // namespace engine
class PetTable;

class PetListSlot : public engine::Component {
  public:
    static constexpr engine::Vec2 kSize{128, 196};

    // Taken by a list's row pool.
    bool m_isUse = false;
    bool isInven = false;
    PetTable* m_pPET = nullptr;
    engine::GameObject* m_BtnObj = nullptr;  // the card's button (inventory mode)
    engine::Sprite* m_FrameSprite = nullptr;
    engine::Sprite* m_FaceSprite = nullptr;
    engine::Sprite* m_GradeSprite = nullptr;
    engine::GameObject* m_InvenObj = nullptr;  // cards, gauge and in-use mark
    engine::Label* m_CardLabel = nullptr;
    engine::Slider* m_CardGauge = nullptr;
    engine::GameObject* m_InUseObj = nullptr;
    engine::Label* m_InUseLabel = nullptr;

    // Builds a row named "Slot" under parent (a grid, or a row of another list) at `position`.
    static PetListSlot* Build(engine::GameObject& parent, bool inventoryMode, engine::Vec3 position = {});

    // Shows the pet (a null row shows an empty frame).
    void SetData(PetTable* _pPET);
    // In inventory mode opens the pet screen for the row's pet; otherwise nothing.
    void ClickBtn();

    // The cards the pet's next step needs: rank + 1 (1 to summon).
    static int CardsForNextStep(const PetTable& pet);
};
