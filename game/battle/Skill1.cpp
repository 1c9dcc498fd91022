/*
 * Plays a flurry of cuts with an optional bleed and guard break. MainSkill schedules the attack
 * step and the end, and the attack step starts MultiAttack and Blood as routines that run on by
 * themselves. The end step closes the skill but does not stop them, so a bleed goes on ticking
 * afterwards and hides its own effects when it is done.
 */
#include "game/battle/Skill1.h"

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Scheduler.h"
#include "game/battle/BattleRandom.h"
#include "game/battle/EnemyStat.h"
#include "game/battle/MonsterCharManager.h"
#include "game/battle/MyStat.h"
#include "game/battle/SkillTimeline.h"
#include "game/core/Main.h"
#include "game/tables/SkillTable.h"

namespace {
constexpr float kAttackTime = 1.25f;
constexpr float kEndTime = 1.6666666f;
constexpr int kBleedRune = 0;
constexpr int kGuardBreakRune = 1;
constexpr int kBleedChanceLast = 9;  // a draw 0..99 at or below 9: 10 %
const engine::Vec3 kMonsterCentre{160, -60, 0};
}  // namespace

Skill1& Skill1::Build(engine::GameObject& parent, engine::GameObject& effectRoot) {
    auto& skill = parent.createChild("Skill1").addComponent<Skill1>();
    skill.m_CastingEffect = &SkillTimeline::AddEffect(effectRoot, "Skill1Casting", "fx_casting", {300, 300},
                                                      {-170, -90, 0}, true);
    skill.m_SkillEffect =
        &SkillTimeline::AddEffect(effectRoot, "Skill1Effect", "skillhit_1", {380, 380}, kMonsterCentre, true);
    skill.m_MonsterBloodEffectObj =
        &SkillTimeline::AddEffect(effectRoot, "Skill1Blood", "fx_blood", {220, 220}, kMonsterCentre, false);
    skill.m_AbnormalBloodMarkObj = &SkillTimeline::AddEffect(effectRoot, "Skill1BleedMark", "fx_bleed_mark",
                                                             {90, 90}, {160, 150, 0}, true);
    skill.m_GuardBreakeEffectObj = &SkillTimeline::AddEffect(effectRoot, "Skill1GuardBreak", "fx_guard_break",
                                                             {320, 320}, kMonsterCentre, false);
    return skill;
}

void Skill1::SetData(SkillTable* _pSKT) {
    m_pSKT = _pSKT;
    // Both effects are otherwise hidden only when Blood finishes, so setting the row also gives
    // them a hidden start.
    SkillTimeline::Show(m_MonsterBloodEffectObj, false);
    SkillTimeline::Show(m_AbnormalBloodMarkObj, false);
}

void Skill1::UseSkill() {
    SkillTimeline::Begin(kIndex);
    MainSkill();
}

void Skill1::MainSkill() {
    SkillTimeline::PlaySound("SFX_Aura_01");
    SkillTimeline::Retrigger(m_CastingEffect);
    SkillTimeline::At(*this, kAttackTime, [this] { SkillAttack1(); });
    SkillTimeline::At(*this, kEndTime, [this] { SkillAttackEnd(); });
}

void Skill1::SkillAttack1() {
    SkillTimeline::Show(m_CastingEffect, false);
    SkillTimeline::Retrigger(m_SkillEffect);
    engine::Scheduler& routines = engine::Engine::current().routines();
    // The draw is made only when the rune is chosen. Blood starts before the flurry, so its first
    // tick is dealt ahead of the first cut.
    if (MyStat::IsRuneChosen(kIndex, kBleedRune) && BattleRandom::Range(0, 100) <= kBleedChanceLast)
        routines.start(Blood(), this);
    // The first cut lands at once, before the guard below is broken.
    routines.start(MultiAttack(), this);
    SkillTimeline::PlaySound("SwordHitCritical_4");
    EnemyStat* enemy = Main::m_EnemyStat;
    // The effect and the call are limited to an enemy whose guard is up. The other four cuts come
    // after this point, since MultiAttack is waiting out its first gap.
    if (enemy && enemy->m_GodMode && MyStat::IsRuneChosen(kIndex, kGuardBreakRune)) {
        SkillTimeline::Retrigger(m_GuardBreakeEffectObj);
        if (Main::m_MonsterCharManager) Main::m_MonsterCharManager->EndGodMode();
    }
}

void Skill1::SkillAttackEnd() {
    // Only the hit effect is hidden here; the bleed mark has to stay while Blood is still running.
    SkillTimeline::Show(m_SkillEffect, false);
    SkillTimeline::End();
}

engine::Routine Skill1::MultiAttack() {
    const float multiple = m_pSKT ? m_pSKT->m_SkillATKMultiple : 0.f;
    // The skill's damage is split evenly and fixed for the whole flurry: attack 100 and multiple
    // 10 make 1000, or 200 per cut.
    const float perHit = SkillTimeline::Attack() * multiple / static_cast<float>(kFlurryHits);
    for (int hit = 0; hit < kFlurryHits; ++hit) {
        // No wait before the first cut, so five cuts need four gaps and the last lands about 0.28
        // s after the first.
        if (hit > 0) co_await engine::WaitSeconds{kFlurryGap};
        SkillTimeline::HitWithCritical(perHit, "hit-line-2", "SwordHit_1");
    }
}

engine::Routine Skill1::Blood() {
    SkillTimeline::Show(m_AbnormalBloodMarkObj, true);
    for (int tick = 0; tick < kBleedTicks; ++tick) {
        // Attack is read again on each tick, so a change during the bleed counts from the next
        // tick. At attack 100 a tick deals 500, and ten ticks 5000. The skill's own multiple plays
        // no part.
        SkillTimeline::Hit(kBleedAttackMultiple * SkillTimeline::Attack(), "hit-line-2", "SwordHit_1");
        SkillTimeline::Retrigger(m_MonsterBloodEffectObj);
        // The wait follows the last tick as well, so the mark stays for ten full gaps, about 10 s,
        // although the last damage falls at about 9 s.
        co_await engine::WaitSeconds{kBleedGap};
    }
    SkillTimeline::Show(m_MonsterBloodEffectObj, false);
    SkillTimeline::Show(m_AbnormalBloodMarkObj, false);
}
