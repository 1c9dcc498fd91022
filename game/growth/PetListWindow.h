#pragma once
// The pet list: every row of the pet table in table order as a card (owned pets in colour, the others
// grey), the total attack of the owned pets and the collection gift, 100 jewels each time two more
// pets are summoned (at 3, 5, 7, ... summoned pets). A tap on a card opens the pet screen. Slides in
// from below over the lobby or the battle.
#include "game/core/RegisteredComponent.h"
#include "game/growth/PetListSlot.h"
#include "game/ui/ListScrollRefresh.h"
#include "game/ui/ListSlotPool.h"

namespace engine {
class Button;
class GameObject;
class Label;
class Slider;
class Sprite;
}  // namespace engine
class PanelShowManager;

class PetListWindow : public RegisteredComponent {
  public:
    static constexpr int kGiftJewels = 100;
    static constexpr int kGiftStep = 2;    // m_PetGiftCnt grows by this per gift
    static constexpr int kGiftOffset = 2;  // a gift is due while summoned > m_PetGiftCnt + this

    bool m_isVisible = false;
    engine::GameObject* m_MainPanel = nullptr;
    PanelShowManager* m_PanelShowManager = nullptr;
    ListSlotPool<PetListSlot> m_Pool;
    ListScrollRefresh m_ScrollRefresh;
    engine::Label* m_TotalATKLabel = nullptr;
    engine::Sprite* m_GiftBtnSprite = nullptr;
    engine::Button* m_GiftBtn = nullptr;
    engine::Slider* m_GiftGauge = nullptr;
    engine::Label* m_GiftCntLabel = nullptr;

    // Builds the list under the interface root (hidden), fills Main::m_PetListWindow and returns the
    // window's root object.
    static engine::GameObject& Build(engine::GameObject& uiRoot);

    // Only when hidden: the first-visit hint, the fill, then the slide in.
    void OpenWindow();
    // Only when visible: closes the pet screen too, then slides out.
    void CloseWindow();
    // Refills the rows, recomputes the pet totals (quests 4 and 5) and the gift state.
    void UpdatePetList();
    // The gift button, gauge and count for the summoned pets now.
    void UpdateGift();
    // Only while a gift is due: m_PetGiftCnt += 2, 100 jewels, the jewel counter opens.
    void ClickGetGiftBtn();
    // The sort tabs and the gift tab do nothing.
    void ClickSort_Element() {}
    void ClickSort_Grade() {}
    void ClickSort_Atk() {}
    void ClickGetGift() {}

    // Pets of the table with a rank above 0.
    static int SummonedPetCount();
    // Whether the collection gift is due for the profile and the pet table now.
    static bool IsGiftDue();

  protected:
    void Update() override;
};
