#pragma once
// Skill 3, the charged blast: the skill effect at 0.83 s, one hit of the skill's full damage at
// 1.17 s, the end at 3.33 s. Times shrink by the fast-skill passive. Its runes act as standing
// bonuses elsewhere (attack, pet interval, damage taken, MP per attack).
#include "engine/core/Component.h"

class SkillTable;
namespace engine {
class GameObject;
}

class Skill3 : public engine::Component {
  public:
    static constexpr int kIndex = 3;

    SkillTable* m_pSKT = nullptr;
    engine::GameObject* m_CastingEffect = nullptr;
    engine::GameObject* m_SkillEffect = nullptr;

    // Creates the object "Skill3" under parent with its effects under effectRoot (field coordinates).
    static Skill3& Build(engine::GameObject& parent, engine::GameObject& effectRoot);

    void SetData(SkillTable* _pSKT);
    void UseSkill();
    void MainSkill();
    // The step at 0.83 s: the casting gives way to the blast.
    void StartSkillEffect();
    // The hit at 1.17 s.
    void SkillAttack1();
    void SkillAttackEnd();
};
