/*
 * Drives the hero's attacks, the damage he takes and his revival. Taps and the automatic attack
 * both end in NormalAttack, which passes its gates, picks a swing and strikes through
 * MonsterCharManager::AddDamage; enemy strikes come back through AddDamage here and can end the
 * stage. HP, MP and the attacking flag live in the shared MyStat. The model is created on first
 * use, so the animation calls work in any order.
 */
#include "game/battle/MyCharManager.h"

#include <array>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/model/Model.h"
#include "game/battle/BattleRandom.h"
#include "game/battle/DamageTextManager.h"
#include "game/battle/EffectPack.h"
#include "game/battle/MonsterCharManager.h"
#include "game/battle/MyHPBar.h"
#include "game/battle/MyStageSkillManager.h"
#include "game/battle/MyStat.h"
#include "game/battle/PetStat.h"
#include "game/battle/StageManager.h"
#include "game/core/Main.h"
#include "game/core/SFXManager.h"

namespace {

constexpr int kPassiveAutoAttack = 1;
constexpr int kSwingCount = 3;
constexpr float kTimeRounding = 1e-4f;

// Ties a swing's animation to the model parameter that sets its speed, so the two names of an
// entry must belong together.
struct Swing {
    const char* animation;
    const char* speedParam;
    float followUpStart;  // normalised start of a quick follow-up
};
constexpr std::array<Swing, kSwingCount> kSwings{{
    {"attack1", "attack1speed", 0.32608697f},
    {"attack2", "attack2speed", 0.5f},
    {"attack3", "attack3speed", 0.4f},
}};

bool isPlaying() {
    return Main::m_StageManager && Main::m_StageManager->m_StageState == STAGESTATE::PLAYING;
}

float AppTime() {
    return static_cast<float>(engine::Engine::current().time().time);
}

}  // namespace

MyCharManager::~MyCharManager() = default;

void MyCharManager::PlaySound(std::string_view name) {
    if (Main::m_SFXManager) Main::m_SFXManager->PlaySound(name);
}

// Returns null only when there is neither a model nor a root to create one under, which is why
// callers test the result.
engine::Model* MyCharManager::EnsureModel() {
    if (!m_Animator && m_ModelingRoot) m_Animator = &engine::Model::instantiate(*m_ModelingRoot, kModelPath);
    return m_Animator;
}

void MyCharManager::ResetModelPosition() {
    if (engine::Model* model = EnsureModel()) model->gameObject().setLocalPosition({0, 0, 0});
}

void MyCharManager::SetAnimation(std::string_view _AniName, float _NormalizedTime) {
    if (engine::Model* model = EnsureModel()) model->play(_AniName, _NormalizedTime);
}

void MyCharManager::Update() {
    if (!HasAutoAttack()) return;
    m_AutoAttackUpdateTime += engine::Engine::current().time().deltaTime;
    if (m_AutoAttackUpdateTime > kAutoAttackInterval) {
        // The timer starts again from 0 and drops any overshoot, so a long frame brings one attack
        // and not several.
        m_AutoAttackUpdateTime = 0;
        m_fLastAttackTime = 0;  // the tap gate never holds the automatic attack back
        NormalAttack();
    }
}

bool MyCharManager::HasAutoAttack() const {
    return Main::m_PetStat && Main::m_PetStat->isExistPassive(kPassiveAutoAttack);
}

void MyCharManager::NormalAttack() {
    MyStat* stat = Main::m_MyStat;
    if (!isPlaying() || !stat || stat->m_isAttacking) return;
    float now = AppTime();
    // The app time is read in single precision: a tap 0.1 s after the last one must not fall short by
    // its rounding.
    if (now - m_fLastAttackTime < kTapInterval - kTimeRounding) return;
    // The tap is recorded before the enemy is looked for, so a tap at an empty field also uses up
    // the interval but gives no MP and no swing.
    m_fLastAttackTime = now;
    if (!Main::m_MonsterCharManager || !Main::m_MonsterCharManager->isEnemyAlive()) return;

    stat->AddMP(stat->GetAddMPValue());
    // The gap has to be taken before m_LastAttackTime is overwritten below; it decides both the
    // dash effect and the speed of the swing.
    float gap = now - static_cast<float>(stat->m_LastAttackTime);
    if (gap > kDashGap) EffectPack::Retrigger(m_DashEffect);
    stat->m_LastAttackTime = now;

    int swing = BattleRandom::Range(0, kSwingCount);
    // The same swing never comes twice running. If the last was 1, a draw of 1 becomes 2, and if
    // it was 2, a draw of 2 wraps to 0.
    if (swing == iLastAttackIndex) swing = (swing + 1) % kSwingCount;
    iLastAttackIndex = swing;
    PlaySwing(swing, gap);
    PlaySound("SwordSlashLight_2");
    StrikeEnemy();
}

// A fresh swing plays from the start at normal speed; a quick follow-up doubles the speed and
// starts part-way, so a flurry of taps reads as one fluid combo.
void MyCharManager::PlaySwing(int swing, float gap) {
    const Swing& s = kSwings[static_cast<size_t>(swing)];
    engine::Model* model = EnsureModel();
    if (!model) return;
    bool fresh = gap >= kQuickFollowUpGap;
    // The speed is set on every swing, because a parameter left at 2 by a quick follow-up would
    // also speed up the next fresh one.
    model->setFloat(s.speedParam, fresh ? 1.f : 2.f);
    model->play(s.animation, fresh ? 0.f : s.followUpStart);
}

// Uses MyStat and the monster manager without testing them, so it may be called only after
// NormalAttack's checks. A critical hit doubles the damage: 150 becomes 300.
void MyCharManager::StrikeEnemy() {
    float damage = Main::m_MyStat->GetRealAttackStr();
    bool critical = BattleRandom::Range(0, 100) < kCriticalChancePercent;
    if (critical)
        Main::m_MonsterCharManager->AddDamage(2 * damage, "hit-yellow-1", "SwordHitCritical_4", true);
    else
        Main::m_MonsterCharManager->AddDamage(damage, "hit-line-2", "SwordHit_1", false);
}

void MyCharManager::AddDamage(float _Damage) {
    MyStat* stat = Main::m_MyStat;
    if (!isPlaying() || !stat) return;
    // From here on only the reduced damage counts, both for the HP and for the number shown.
    float damage = stat->ReduceDamage(_Damage);
    PlaySound("SwordHitCritical_4");
    stat->AddHP(-damage);
    EffectPack::Retrigger(m_HitEffect);
    if (Main::m_MyDamageTextManager)
        Main::m_MyDamageTextManager->AddDamageText(static_cast<int>(damage), false);
    // The state is tested again right before the switch, so GAMEOVER is entered only from PLAYING.
    if (static_cast<float>(stat->m_CurHP) == 0.f && isPlaying())
        Main::m_StageManager->SetState(STAGESTATE::GAMEOVER);
}

void MyCharManager::Revival() {
    MyStat* stat = Main::m_MyStat;
    if (!stat) return;
    // The HP is written straight into the field, so the bar is refreshed by hand afterwards. No
    // stage state changes here; the caller decides whether the fight resumes or the stage loads
    // again.
    stat->m_CurHP = static_cast<float>(stat->m_MaxHP);
    if (Main::m_MyHPBar) Main::m_MyHPBar->UpdateHPBar();
    stat->SetMP(100);
    if (Main::m_MyStageSkillManager) Main::m_MyStageSkillManager->Reset();
}
