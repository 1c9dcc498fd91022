/*
 * Plays a barrage of hits that may also stun the monster. MainSkill schedules the attack step and
 * the end; the attack step starts MultiAttack as a routine and rolls for the stun. The end step
 * hides the effect and closes the skill without stopping the barrage or the pending end of the
 * stun.
 */
#include "game/battle/Skill2.h"

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Scheduler.h"
#include "game/battle/BattleRandom.h"
#include "game/battle/MonsterCharManager.h"
#include "game/battle/MyStat.h"
#include "game/battle/SkillTimeline.h"
#include "game/core/Main.h"
#include "game/tables/SkillTable.h"

namespace {
constexpr float kAttackTime = 0.6333333f;
constexpr float kEndTime = 1.6666666f;
constexpr int kDoubleRune = 3;
constexpr int kStunChanceLast = 2;  // a draw 0..99 at or below 2: 3 %
}  // namespace

Skill2& Skill2::Build(engine::GameObject& parent, engine::GameObject& effectRoot) {
    auto& skill = parent.createChild("Skill2").addComponent<Skill2>();
    skill.m_SkillEffect =
        &SkillTimeline::AddEffect(effectRoot, "Skill2Effect", "skillhit_2", {400, 400}, {160, -60, 0}, true);
    return skill;
}

void Skill2::SetData(SkillTable* _pSKT) {
    m_pSKT = _pSKT;
}

void Skill2::UseSkill() {
    SkillTimeline::Begin(kIndex);
    MainSkill();
}

void Skill2::MainSkill() {
    SkillTimeline::At(*this, kAttackTime, [this] { SkillAttack1(); });
    SkillTimeline::At(*this, kEndTime, [this] { SkillAttackEnd(); });
}

void Skill2::SkillAttack1() {
    SkillTimeline::Retrigger(m_SkillEffect);
    engine::Engine::current().routines().start(MultiAttack(), this);
    SkillTimeline::PlaySound("SFX_FireMagic_02");
    // The stun needs no rune. Its end is scheduled only when it has started, so each StartStun
    // here is paired with one EndStun.
    if (BattleRandom::Range(0, 100) <= kStunChanceLast && Main::m_MonsterCharManager) {
        Main::m_MonsterCharManager->StartStun();
        SkillTimeline::After(*this, kStunSeconds, [] {
            // The manager is looked up again because it may be gone by the time the stun runs out.
            if (Main::m_MonsterCharManager) Main::m_MonsterCharManager->EndStun();
        });
    }
}

void Skill2::SkillAttackEnd() {
    SkillTimeline::Show(m_SkillEffect, false);
    SkillTimeline::End();
}

engine::Routine Skill2::MultiAttack() {
    // Rune, attack and multiple are read once, so changes during the barrage do not affect its
    // later hits.
    const bool doubled = MyStat::IsRuneChosen(kIndex, kDoubleRune);
    const float multiple = m_pSKT ? m_pSKT->m_SkillATKMultiple : 0.f;
    // The hits share the skill's damage: attack 100 and multiple 4 make 400 over the barrage, or
    // 800 with the rune.
    float perHit = SkillTimeline::Attack() * multiple / static_cast<float>(kBarrageHits);
    if (doubled) perHit *= 2.f;
    SkillTimeline::PlaySound("NukeMissle_AcidExplosion");
    for (int hit = 0; hit < kBarrageHits; ++hit) {
        if (hit > 0) co_await engine::WaitSeconds{kBarrageGap};
        SkillTimeline::HitWithCritical(perHit, "hit-line-2", "SwordHit_1");
        // The same rune that doubles the damage gives mana back on every hit, not once per cast.
        if (doubled && Main::m_MyStat) Main::m_MyStat->AddMP(kMPPerHit);
    }
}
