#pragma once
// Damage numbers over one fighter, pooled: a number is taken from the first free one (or made from the
// template under m_ShowRoot), shown for 3 s and switched off again; none is ever destroyed. Both
// managers draw their digits with the enemy-side manager's sprites (m_NumberSprite).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/core/RegisteredComponent.h"

namespace engine {
class GameObject;
}

class DamageText;

class DamageTextManager : public RegisteredComponent {
  public:
    static constexpr float kShowSeconds = 3.f;
    static constexpr float kNumberScale = 113.f;

    std::vector<std::string> m_NumberSprite;  // ten digit sprites, 0-9
    engine::GameObject* m_ShowRoot = nullptr;
    // Makes a new number under the show root (the scene's template); the default makes the game's.
    std::function<DamageText&(engine::GameObject& showRoot)> m_Template;
    // Tint of the digits (white for the enemy side, red for the player side) and of critical numbers.
    engine::Color m_NumberColor = engine::Color::white();
    engine::Color m_CriticalColor = engine::Color::rgb255(255, 214, 40);
    std::vector<DamageText*> m_DamageTextList;

    // Shows the damage number (truncated toward zero by the caller; critical style when asked).
    void AddDamageText(int _Damage, bool _isCritical = false);
    DamageText* GetEmptyDamageText();

    // The digit sprites "dmg_num_0" ... "dmg_num_9".
    static std::vector<std::string> DefaultNumberSprites();
    // A number as the game draws it: six digit sprites and the critical mark, hidden.
    static DamageText& MakeDefaultNumber(engine::GameObject& showRoot);
    // Builds a manager whose numbers appear at the given object (its show root), tinted as given.
    static DamageTextManager& Build(engine::GameObject& showRoot, engine::Color numberColor);

  private:
    const std::vector<std::string>& DigitSprites() const;

    unsigned m_ShowCount = 0;
};
