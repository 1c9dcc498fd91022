#pragma once
// The skill window: the four skills, each with its four runes. A rune unlocks at a character level;
// the player picks at most one rune per skill (picking the chosen one again clears the choice). The
// choice is saved with the profile and acts in battle. Pops up over the character screen.
#include <array>

#include "game/core/RegisteredComponent.h"

namespace engine {
class GameObject;
}
class PanelShowManager_Scale;
class SkillInfoSlot;

class SkillInfoWindow : public RegisteredComponent {
  public:
    static constexpr int kSkillCount = 4;

    bool m_isVisible = false;
    engine::GameObject* m_MainPanel = nullptr;
    PanelShowManager_Scale* m_PanelShowManager = nullptr;
    std::array<SkillInfoSlot*, kSkillCount> m_SkillSlot{};

    // Builds the window under the interface root (hidden), fills Main::m_SkillInfoWindow and returns
    // the window's root object.
    static engine::GameObject& Build(engine::GameObject& uiRoot);

    // Only when hidden: the first-visit hint, the refresh, the pop-up.
    void OpenWindow();
    void CloseWindow();
    // Rows 0-3 show skill table rows 0-3.
    void UpdateWindow();
};
