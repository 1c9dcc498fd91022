#pragma once
// The floating texts of levels gained, over the weapon enchant window and the character screen: a
// pool of EnchantUpValueText items under the show root. AddText hands out the first free item (its
// m_Enable false) or, when all are in use, makes a new one from the template and keeps it.
//
// The show root sits above the growth windows (panel depth kPanelDepth), where the enchant window
// shows its weapon; a screen whose subject stands elsewhere moves it with SetShowRootPosition.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/core/RegisteredComponent.h"

namespace engine {
class GameObject;
}

class EnchantUpValueText;

class EnchantUpValueTextManager : public RegisteredComponent {
  public:
    static constexpr int kPanelDepth = 545;
    static constexpr engine::Vec3 kDefaultShowRoot{0, 250, 0};

    engine::GameObject* m_ShowRoot = nullptr;
    // Makes a new item under the show root; the default builds the game's.
    std::function<EnchantUpValueText&(engine::GameObject& showRoot)> m_Template;
    // The scene's sample of the item; hidden when the manager wakes.
    engine::GameObject* m_SampleObj = nullptr;
    std::vector<EnchantUpValueText*> m_TextList;

    // Shows one floating text.
    void AddText(const std::string& _strMessage);
    // Where new texts appear, in the interface root's coordinates.
    void SetShowRootPosition(engine::Vec3 position);

    // The game's item: a bold gold label with a dark shadow on its own panel.
    static EnchantUpValueText& MakeDefaultText(engine::GameObject& showRoot);
    // Builds the manager and its show root under the interface root, fills
    // Main::m_EnchantUpValueTextManager and returns the manager's root object.
    static engine::GameObject& Build(engine::GameObject& uiRoot);

  protected:
    void Awake() override;

  private:
    EnchantUpValueText* GetEmptyText();
};
