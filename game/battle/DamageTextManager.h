#pragma once
// Damage numbers over one fighter, pooled: a number is taken from the first free one (or made from the
// template under m_ShowRoot), shown for 3 s and switched off again; none is ever destroyed. Both
// managers draw their digits with the enemy-side manager's sprites (m_NumberSprite).
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

class DamageText;

class DamageTextManager : public engine::Component {
  public:
    static constexpr float kShowSeconds = 3.f;
    static constexpr float kNumberScale = 113.f;

    std::vector<std::string> m_NumberSprite;  // ten digit sprites, 0-9
    engine::GameObject* m_ShowRoot = nullptr;
    engine::GameObject* m_Template = nullptr;  // an inactive object with a DamageText
    std::vector<DamageText*> m_DamageTextList;

    // Shows the damage number (truncated toward zero by the caller; critical style when asked).
    void AddDamageText(int _Damage, bool _isCritical = false);
    DamageText* GetEmptyDamageText();

    // Builds a manager with its template under the parent (digits of the given colour set:
    // "dmg_white", "dmg_yellow" or "dmg_red" prefixes the digit sprites).
    static DamageTextManager& Build(engine::GameObject& parent, std::string name, std::string digitPrefix);

  protected:
    void OnDestroy() override;

  private:
    const std::vector<std::string>& DigitSprites() const;
};
