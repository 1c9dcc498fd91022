/*
 * Plays four slashes on a fixed timeline. UseSkill begins the skill, then MainSkill schedules the
 * four hits and the end in advance, and each hit works out its own damage when it lands. Runes and
 * attack are therefore read per slash, not once at the start.
 */
#include "game/battle/Skill0.h"

#include <array>

#include "engine/core/GameObject.h"
#include "game/battle/MyStat.h"
#include "game/battle/SkillTimeline.h"
#include "game/core/Main.h"
#include "game/tables/SkillTable.h"

namespace {
constexpr std::array<float, 4> kHitTimes{0.8333333f, 1.1f, 1.25f, 1.5f};
constexpr float kEndTime = 1.6666666f;
constexpr float kQuarter = 0.25f;
constexpr int kHealRune = 1;
constexpr int kExtraQuarterRune = 3;  // of skill 0 and of skill 1
constexpr int kOtherExtraQuarterSkill = 1;
}  // namespace

Skill0& Skill0::Build(engine::GameObject& parent, engine::GameObject& effectRoot) {
    auto& skill = parent.createChild("Skill0").addComponent<Skill0>();
    skill.m_CastingEffect = &SkillTimeline::AddEffect(effectRoot, "Skill0Casting", "fx_casting", {300, 300},
                                                      {-170, -90, 0}, true);
    return skill;
}

void Skill0::SetData(SkillTable* _pSKT) {
    m_pSKT = _pSKT;
}

void Skill0::UseSkill() {
    SkillTimeline::Begin(kIndex);
    MainSkill();
}

void Skill0::MainSkill() {
    SkillTimeline::PlaySound("SFX_Aura_01");
    SkillTimeline::Retrigger(m_CastingEffect);
    for (float at : kHitTimes) SkillTimeline::At(*this, at, [this] { SkillAttack1(); });
    SkillTimeline::At(*this, kEndTime, [this] { SkillAttackEnd(); });
}

void Skill0::SkillAttack1() {
    SkillTimeline::Show(m_CastingEffect, false);
    const float multiple = m_pSKT ? m_pSKT->m_SkillATKMultiple : 0.f;
    // With attack 100 and multiple 4 a slash deals 100, or 300 with both extra runes, so the four
    // together go from 400 to 1200. Without a table row the multiple is 0.
    const float quarter = SkillTimeline::Attack() * multiple * kQuarter;
    float damage = quarter;
    if (MyStat::IsRuneChosen(kIndex, kExtraQuarterRune)) damage += quarter;
    if (MyStat::IsRuneChosen(kOtherExtraQuarterSkill, kExtraQuarterRune)) damage += quarter;
    SkillTimeline::PlaySound("SwordSlashHeavy_1");
    // The heal is taken from the damage before HitWithCritical handles it: a slash of 300 heals 3
    // HP.
    if (MyStat::IsRuneChosen(kIndex, kHealRune) && Main::m_MyStat) Main::m_MyStat->AddHP(damage / 100.f);
    SkillTimeline::HitWithCritical(damage, "hit-outer-1", "SwordHit_8");
}

void Skill0::SkillAttackEnd() {
    SkillTimeline::End();
}
