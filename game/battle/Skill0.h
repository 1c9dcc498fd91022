#pragma once
// Skill 0, four slashes: hits at 0.83, 1.1, 1.25 and 1.5 s of a quarter of the skill's damage each
// (one more quarter with rune 3 of skill 0 and one more with rune 3 of skill 1); rune 1 heals 1 % of
// each hit. Ends at 1.67 s. Times shrink by the fast-skill passive.
#include "engine/core/Component.h"

class SkillTable;
namespace engine {
class GameObject;
}

class Skill0 : public engine::Component {
  public:
    static constexpr int kIndex = 0;

    SkillTable* m_pSKT = nullptr;
    engine::GameObject* m_CastingEffect = nullptr;

    // Creates the object "Skill0" under parent with its casting effect under effectRoot (field
    // coordinates).
    static Skill0& Build(engine::GameObject& parent, engine::GameObject& effectRoot);

    void SetData(SkillTable* _pSKT);
    // Starts the skill: animation, the running flag, the timeline.
    void UseSkill();
    void MainSkill();
    // One slash.
    void SkillAttack1();
    void SkillAttackEnd();
};
