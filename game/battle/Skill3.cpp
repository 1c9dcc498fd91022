/*
 * Plays skill 3 as three delayed steps on the shared skill timeline. UseSkill raises the attacking
 * flag through SkillTimeline::Begin, MainSkill queues the blast effect, the hit and the end, and
 * SkillAttackEnd lowers the flag again so that a skill button can fire.
 */
#include "game/battle/Skill3.h"

#include "engine/core/GameObject.h"
#include "game/battle/SkillTimeline.h"
#include "game/tables/SkillTable.h"

namespace {
// Counted from the start of the skill, not from the step before; with the fast-skill passive the
// hit comes at about 0.93 s and the end at 2.67 s.
constexpr float kEffectTime = 0.8333333f;
constexpr float kAttackTime = 1.1666666f;
constexpr float kEndTime = 3.3333333f;
}  // namespace

Skill3& Skill3::Build(engine::GameObject& parent, engine::GameObject& effectRoot) {
    auto& skill = parent.createChild("Skill3").addComponent<Skill3>();
    skill.m_CastingEffect = &SkillTimeline::AddEffect(effectRoot, "Skill3Casting", "fx_casting", {320, 320},
                                                      {-170, -90, 0}, true);
    skill.m_SkillEffect =
        &SkillTimeline::AddEffect(effectRoot, "Skill3Effect", "skillhit_3", {420, 420}, {160, -60, 0}, true);
    return skill;
}

void Skill3::SetData(SkillTable* _pSKT) {
    m_pSKT = _pSKT;
}

void Skill3::UseSkill() {
    SkillTimeline::Begin(kIndex);
    MainSkill();
}

void Skill3::MainSkill() {
    SkillTimeline::PlaySound("SFX_Aura_01");
    SkillTimeline::PlaySound("SFX_Charge_01");
    SkillTimeline::Retrigger(m_CastingEffect);
    SkillTimeline::At(*this, kEffectTime, [this] { StartSkillEffect(); });
    SkillTimeline::At(*this, kAttackTime, [this] { SkillAttack1(); });
    SkillTimeline::At(*this, kEndTime, [this] { SkillAttackEnd(); });
}

void Skill3::StartSkillEffect() {
    SkillTimeline::Show(m_CastingEffect, false);
    SkillTimeline::Retrigger(m_SkillEffect);
}

void Skill3::SkillAttack1() {
    // Read when the hit lands, not at the press. Without a row the damage is 0, yet the sound and
    // the hit still go out.
    const float multiple = m_pSKT ? m_pSKT->m_SkillATKMultiple : 0.f;
    SkillTimeline::PlaySound("SFX_Explode_06");
    SkillTimeline::HitWithCritical(SkillTimeline::Attack() * multiple, "hit-line-2", "SwordHit_1");
}

void Skill3::SkillAttackEnd() {
    SkillTimeline::Show(m_SkillEffect, false);
    SkillTimeline::End();
}
