#pragma once
// Skill 2, the barrage: at 0.63 s ten shots of a tenth of the skill's damage, 0.05 s apart (doubled,
// and 2 MP per shot, with rune 3), and a 3 % chance to stun the enemy for 3 s. Ends at 1.67 s. Times
// shrink by the fast-skill passive.
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

class SkillTable;
namespace engine {
class GameObject;
}

class Skill2 : public engine::Component {
  public:
    static constexpr int kIndex = 2;
    static constexpr int kBarrageHits = 10;
    static constexpr float kBarrageGap = 0.05f;
    static constexpr float kStunSeconds = 3.f;
    static constexpr float kMPPerHit = 2.f;

    SkillTable* m_pSKT = nullptr;
    engine::GameObject* m_SkillEffect = nullptr;

    // Creates the object "Skill2" under parent with its effect under effectRoot (field coordinates).
    static Skill2& Build(engine::GameObject& parent, engine::GameObject& effectRoot);

    void SetData(SkillTable* _pSKT);
    void UseSkill();
    void MainSkill();
    // The step at 0.63 s: the barrage and the stun roll.
    void SkillAttack1();
    void SkillAttackEnd();
    engine::Routine MultiAttack();
};
