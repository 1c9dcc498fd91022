#pragma once
// One lottery result: the summon effect and sound, the pet's card (shown a moment later), its name,
// rank, attack at that rank, cards held against the cards its next step needs, and the passives its
// grade brings. Its buttons draw again or close; its switch repeats draws automatically (see
// GotchaWindow). Closing it cancels a scheduled draw and turns the switch off.
#include <array>
#include <string>

#include "game/core/RegisteredComponent.h"
#include "game/lobby/PetCardIcon.h"

namespace engine {
class GameObject;
class Label;
class Slider;
class Sprite;
class Toggle;
}  // namespace engine
class PanelShowManager_Scale;
class PetTable;

class GotchaResultWindow : public RegisteredComponent {
  public:
    static constexpr float kPetRowDelay = 0.25f;
    static constexpr const char* kSound = "SFX_PickItem_02";
    static constexpr int kPassiveRows = 5;

    // One passive row: name and description of the passive.
    struct PassiveRow {
        engine::GameObject* root = nullptr;
        engine::Label* name = nullptr;
        engine::Label* description = nullptr;
    };

    int m_GotchaItemIndex = -1;
    bool m_isVisible = false;
    engine::Toggle* m_AutoCheckBox = nullptr;
    std::array<PassiveRow, kPassiveRows> m_PassiveSlot{};

    // Scene-built references.
    engine::GameObject* m_MainPanel = nullptr;
    PanelShowManager_Scale* m_PanelShowManager = nullptr;
    engine::GameObject* m_SummonEffect = nullptr;
    PetCardIcon m_PetRow;
    engine::Label* m_NameLabel = nullptr;
    engine::Label* m_RankLabel = nullptr;
    engine::Label* m_AttackLabel = nullptr;
    engine::Label* m_CardLabel = nullptr;
    engine::Slider* m_CardGauge = nullptr;

    // Builds the result window under the interface root (hidden), fills Main::m_GotchaResultWindow
    // and returns the window's root object.
    static engine::GameObject& Build(engine::GameObject& uiRoot);

    // Shows the card of pet table slot _GotchaItemIndex (see above).
    void OpenWindow(int _GotchaItemIndex);
    // Only when visible: cancels the draw screen's scheduled draw, switches automatic draws off, hides.
    void CloseWindow();
    // The draw-again button: one more draw on the draw screen.
    void ClickGotcha();

    bool IsAutoOn() const;
    void SetAuto(bool on);

    // The texts the window shows for a pet: "{0}" name, rank, attack at the rank, "{0}/{1}" cards.
    static std::string AttackText(const PetTable& pet);
    static std::string CardText(const PetTable& pet);

  private:
    void Fill(const PetTable& pet);
    void FillPassives(const PetTable& pet);
};
