#pragma once
// One of a weapon's two passive bonuses on the enchant window: the element's rune, numbered text
// 125 + element with the bonus in percent, and, while the weapon's level is below the passive's
// unlock level, a lock cover with numbered text 124 and that level.
#include <string>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Label;
class Sprite;
}  // namespace engine
class WeaponTable;

class WeaponPassiveSlot : public engine::Component {
  public:
    static constexpr int kBonusTextBase = 125;
    static constexpr int kUnlockText = 124;

    engine::Sprite* m_IconSprite = nullptr;
    engine::Label* m_TextLabel = nullptr;
    engine::GameObject* m_LockCover = nullptr;
    engine::Label* m_LockLabel = nullptr;

    void SetData(const WeaponTable* _pWPT, int _WeaponLevel, int _ArrayIndex);
    bool IsLocked() const;

    // A percentage as the table gives it: "10" for 10.0, "12.5" for 12.5.
    static std::string PercentText(float percent);

    static WeaponPassiveSlot& Build(engine::GameObject& parent, const std::string& name, float y);
};
