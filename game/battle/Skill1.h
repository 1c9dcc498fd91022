#pragma once
// Skill 1, the flurry: at 1.25 s five cuts of a fifth of the skill's damage, 0.07 s apart; rune 0 may
// start a bleed of ten ticks 1 s apart that outlasts the skill and the enemy; rune 1 breaks the boss's
// guard right after the first cut. Ends at 1.67 s. Times shrink by the fast-skill passive.
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

class SkillTable;
namespace engine {
class GameObject;
}

class Skill1 : public engine::Component {
  public:
    static constexpr int kIndex = 1;
    static constexpr int kFlurryHits = 5;
    static constexpr float kFlurryGap = 0.07f;
    static constexpr int kBleedTicks = 10;
    static constexpr float kBleedGap = 1.f;
    static constexpr float kBleedAttackMultiple = 5.f;

    SkillTable* m_pSKT = nullptr;
    engine::GameObject* m_CastingEffect = nullptr;
    engine::GameObject* m_SkillEffect = nullptr;
    engine::GameObject* m_MonsterBloodEffectObj = nullptr;
    engine::GameObject* m_AbnormalBloodMarkObj = nullptr;
    engine::GameObject* m_GuardBreakeEffectObj = nullptr;

    // Creates the object "Skill1" under parent with its effects under effectRoot (field coordinates).
    static Skill1& Build(engine::GameObject& parent, engine::GameObject& effectRoot);

    // Stores the row and hides both bleed effects.
    void SetData(SkillTable* _pSKT);
    void UseSkill();
    void MainSkill();
    // The step at 1.25 s: bleed roll, flurry, guard break.
    void SkillAttack1();
    void SkillAttackEnd();
    engine::Routine MultiAttack();
    engine::Routine Blood();
};
