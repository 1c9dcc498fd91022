#pragma once
// The card lottery's draw screen for one lottery offer. A draw costs 200 jewels and gives one pet
// card: the grade from fixed odds (five tries in order, each succeeding when a draw from 0 to n - 1
// is 1; n = 80, 40, 20, 10, 0 for grades 5, 4, 3, 2, 1; grade 1 when all fail), then one pet of that
// grade, each equally likely. The card is added to the pet, the result window shows it, and a card
// of grade 3 or better saves the profile at once.
//
// With the result window's automatic switch on, the next draw follows after as many seconds as the
// last card's grade. The series ends when the jewels run short, the switch goes off, the result
// window, this screen or the shop closes, or a stage starts: a scheduled draw checks all of that
// again before it pays.
#include <array>

#include "engine/tween/TweenManager.h"
#include "game/core/RegisteredComponent.h"

namespace engine {
class GameObject;
class Label;
class Sprite;
}  // namespace engine
class PanelShowManager_Scale;
class PetTable;
class ShopTable;

class GotchaWindow : public RegisteredComponent {
  public:
    static constexpr int kDrawPrice = 200;
    static constexpr int kTextNotEnoughJewels = 105;
    static constexpr int kSaveFromGrade = 3;
    static constexpr int kTries = 5;
    // The odds: try i succeeds with a draw from 0 to kTryRange[i] - 1 equal to 1, giving kTryGrade[i].
    static constexpr std::array<int, kTries> kTryRange{80, 40, 20, 10, 0};
    static constexpr std::array<int, kTries> kTryGrade{5, 4, 3, 2, 1};
    static constexpr int kFallbackGrade = 1;

    ShopTable* m_pSHT = nullptr;
    int m_iGetCardGrade = 1;
    bool m_isVisible = false;

    // Scene-built references.
    engine::GameObject* m_MainPanel = nullptr;
    PanelShowManager_Scale* m_PanelShowManager = nullptr;
    engine::Sprite* m_OfferImage = nullptr;
    engine::Label* m_OfferName = nullptr;

    // Builds the draw screen under the interface root (hidden), fills Main::m_GotchaWindow and returns
    // the window's root object.
    static engine::GameObject& Build(engine::GameObject& uiRoot);

    // Plays the tutorial hint, shows the offer and the screen.
    void OpenWindow(ShopTable* _pSHT);
    // Only when visible: stops an automatic series, hides the screen.
    void CloseWindow();
    // One draw (see above): text 105 and nothing else with fewer than 200 jewels.
    void ClickGotcha();
    // Rolls and credits one card and shows it; saves for grade 3 or better.
    void GetPetCard();
    // Cancels a scheduled automatic draw (the series stops; the switch is left as it is).
    void CancelAutoDraw();
    bool IsAutoDrawScheduled() const { return m_AutoDrawCall != 0; }

    // The grade of one draw from the odds, through the battle's random source.
    static int RollGrade();
    // A pet of the grade, each equally likely, in table order; null when the table has none.
    static PetTable* PickPet(int grade);

  protected:
    void OnDestroy() override;

  private:
    void ScheduleAutoDraw();
    void RunScheduledDraw();
    static bool AutoDrawStillWanted();

    engine::TweenId m_AutoDrawCall = 0;
};
