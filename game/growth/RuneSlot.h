#pragma once
// One rune of a skill: its icon, and a lock with the character level that opens it ("Lv. {0}", text
// 116) while the character is below that level. An open rune is a toggle: pressing it chooses it for
// its skill, pressing the chosen one clears the choice.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Button;
class GameObject;
class Label;
class Sprite;
}  // namespace engine
class SkillInfoSlot;
class SkillTable;

class RuneSlot : public engine::Component {
  public:
    static constexpr int kTextUnlockLevel = 116;
    static constexpr float kSide = 72;

    SkillTable* m_pSKT = nullptr;
    int m_ArrayIndex = 0;  // the rune's place 0-3 in the skill's rune list
    SkillInfoSlot* m_ParentSkillInfoSlot = nullptr;
    bool m_isLock = true;
    engine::Sprite* m_IconSprite = nullptr;
    engine::Button* m_Button = nullptr;
    engine::GameObject* m_SelectedObj = nullptr;  // the toggle's "on" ring
    engine::GameObject* m_LockObj = nullptr;
    engine::Label* m_LockLabel = nullptr;

    static RuneSlot& Build(engine::GameObject& parent, const std::string& name, engine::Vec3 position);

    // Shows rune _ArrayIndex of the skill; locked while the character level is below its unlock level.
    void SetData(SkillTable* _pSKT, int _ArrayIndex, SkillInfoSlot* _ParentSkillInfoSlot);
    // Shows or hides the "chosen" ring.
    void SetToggle(bool on);
    // Chooses this rune for the skill, or clears the choice when it is the chosen one; ignored while
    // locked. The skill row's description follows.
    void ClickBtn();
};
