#pragma once
// The weapon deck screen: five decks of five slots (slot 0 the main weapon, 1-4 the sub weapons),
// a tab per deck and the selected deck's total attack. The selected deck is the one used in battle.
// An empty slot opens the fill list below; a filled one opens the enchant window.
#include <array>
#include <memory>

#include "game/core/RegisteredComponent.h"
#include "game/growth/GrowthFrame.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine
class WeaponData;
class WeaponSettingSlot;

class WeaponSettingWindow : public RegisteredComponent {
  public:
    static constexpr int kPanelDepth = 480;

    bool m_isVisible = false;
    // True until the first opening, which switches on the tab of the selected deck.
    bool m_FirstOpen = true;
    GrowthFrame m_Frame;
    WeaponSettingSlot* m_MainSlot = nullptr;
    std::array<WeaponSettingSlot*, 4> m_SubSlots{};
    engine::Label* m_TotalATKLabel = nullptr;

    // Builds the screen (hidden) under the interface root, fills Main::m_WeaponSettingWindow and
    // returns the window's root object.
    static engine::GameObject& Build(engine::GameObject& uiRoot);

    // Nothing when visible; otherwise the hint, UpdateWindow and the slide in.
    void OpenWindow();
    // Also closes the fill list; nothing when hidden.
    void CloseWindow();
    // The deck's total attack and its five slots (a slot whose id no weapon has is empty).
    void UpdateWindow();

    // Deck tabs: select deck 0-4 and refresh the screen and the fill list.
    void ClickSlot1() { SelectDeck(0); }
    void ClickSlot2() { SelectDeck(1); }
    void ClickSlot3() { SelectDeck(2); }
    void ClickSlot4() { SelectDeck(3); }
    void ClickSlot5() { SelectDeck(4); }
    void SelectDeck(int deck);

    // The weapon in slot 0-4 of the selected deck, or null.
    static std::shared_ptr<WeaponData> DeckWeapon(int slot);
};
