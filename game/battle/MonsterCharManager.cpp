/*
 * Puts one enemy at a time on the field and carries it from spawn to death. The Create methods
 * only choose a creature and a level; Spawn_Monster then replaces the model, refills the shared
 * EnemyStat and hands over to the HP bar. From there AddDamage lowers the HP and ends the stage on
 * a kill, while BossAttack compares the app time with the stat's last attack time and leaves the
 * strike and the end of the guard to delayed calls. Those calls look the manager up again through
 * Main when they fire.
 */
#include "game/battle/MonsterCharManager.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/model/Model.h"
#include "engine/render/Screen.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Widget.h"
#include "game/battle/BattleRandom.h"
#include "game/battle/DamageTextManager.h"
#include "game/battle/EffectPack.h"
#include "game/battle/EnemyStat.h"
#include "game/battle/MonsterHPBar.h"
#include "game/battle/MyCharManager.h"
#include "game/battle/MyStat.h"
#include "game/battle/StageManager.h"
#include "game/battle/StageWindow.h"
#include "game/core/Main.h"
#include "game/core/SFXManager.h"
#include "game/profile/UserData.h"
#include "game/tables/BossStageTable.h"
#include "game/tables/GameTableManager.h"
#include "game/tables/PetTable.h"
#include "game/tables/StageTable.h"

namespace {

constexpr const char* kKillSound = "SwordHitCritical_4";
constexpr const char* kDeathSound = "Poisonball_MissleExplosion";
constexpr int kGuardBreakSkill = 1;
constexpr int kGuardBreakRune = 1;
constexpr int kBarrageSkill = 2;

bool isPlaying() {
    return Main::m_StageManager && Main::m_StageManager->m_StageState == STAGESTATE::PLAYING;
}

float AppTime() {
    return static_cast<float>(engine::Engine::current().time().time);
}

void PlaySound(std::string_view name) {
    if (Main::m_SFXManager) Main::m_SFXManager->PlaySound(name);
}

// Showing restarts the effect through Retrigger, while hiding only deactivates its object. A
// missing effect object is accepted, so the flags in EnemyStat work without any picture.
void SetEffectShown(engine::GameObject* effect, bool shown) {
    if (!effect) return;
    if (shown)
        EffectPack::Retrigger(effect);
    else
        effect->setActive(false);
}

}  // namespace

MonsterCharManager::~MonsterCharManager() = default;

void MonsterCharManager::CreateNormalMonster() {
    int index = 0, level = 0;
    // Both values are filled in by the call, and a false result means there is nothing to spawn.
    if (Main::m_StageManager && Main::m_StageManager->GetNextNormalMonsterIndex(index, level))
        Spawn_Monster(index, level);
}

void MonsterCharManager::CreateNormalBossMonster() {
    if (!Main::m_GameTableManager || !Main::m_UserData) return;
    StageTable* row = Main::m_GameTableManager->Find_SST_Table(Main::m_UserData->m_CurStageIndex);
    // The boss takes the stage row's maximum level, not a level of its own.
    if (row) Spawn_Monster(row->m_SpawnBossIndex, row->m_iMaxLevel);
}

void MonsterCharManager::CreateSpecialBossMonster() {
    if (!Main::m_GameTableManager || !Main::m_UserData) return;
    BossStageTable* row = Main::m_GameTableManager->Find_BST_Table(Main::m_UserData->m_CurBossStageIndex);
    if (row) Spawn_Monster(row->m_SpawnBossIndex, row->m_iBossLevel);
}

void MonsterCharManager::CreateRankingBossMonster() {
    if (!Main::m_UserData) return;
    int week = Main::m_UserData->m_iWeek;
    // The doubled remainder keeps the index in 42..48 for negative weeks too, since % keeps the
    // sign in C++. Week 8 gives 1 and creature 43; week -1 gives -1, then 6, and creature 48.
    Spawn_Monster(((week % 7) + 7) % 7 + kRankingBossFirstIndex, kRankingBossLevel);
}

void MonsterCharManager::CreateRankingBossMonster2() {
    if (!Main::m_UserData) return;
    Spawn_Monster(Main::m_UserData->m_SpawnRankingBoss2Index, Main::m_UserData->m_SpawnRankingBoss2Level);
}

void MonsterCharManager::Spawn_Monster(int _MonsterIndex, int _MonsterLevel) {
    PetTable* row =
        Main::m_GameTableManager ? Main::m_GameTableManager->Find_PET_Table(_MonsterIndex) : nullptr;
    // The row is checked before anything is removed, so a bad index leaves the present enemy and
    // its stats untouched.
    if (!row) {
        engine::Log::error("enemy spawn: no creature " + std::to_string(_MonsterIndex) + " in the pet table");
        return;
    }
    RemoveInstant();
    if (m_ModelingRoot) {
        // FitInField may have moved and shrunk the root for the previous creature, and destroying
        // the children does not undo that.
        m_ModelingRoot->setLocalScale({1, 1, 1});
        m_ModelingRoot->setLocalPosition({0, 0, 0});
        m_Animator = &engine::Model::instantiate(*m_ModelingRoot, row->m_ModelingFileName);
        SetAnimation("appear");
    }
    if (Main::m_EnemyStat) {
        // The stats must be set before the HP bar, which reads the level and the maximum HP from
        // them.
        Main::m_EnemyStat->Init(_MonsterLevel);
        Main::m_EnemyStat->m_CurElement = row->m_iElementType;
    }
    if (Main::m_MonsterHPBar) Main::m_MonsterHPBar->Init(row);
    // EnemyStat::Init leaves both flags alone, so a guard or stun of the previous enemy would
    // otherwise carry over to this one.
    EndGodMode();
    EndStun();
}

// Large creatures (the tortoise and leviathan bosses) would reach past the right edge of a phone.
void MonsterCharManager::FitInField() {
    if (!m_ModelingRoot || !m_Animator) return;
    // With no widgets under the root this stays far below the limit, and the method returns
    // without moving anything.
    float right = -1e9f;
    std::vector<engine::Widget*> parts;
    m_ModelingRoot->getComponentsInChildren(parts);
    for (engine::Widget* part : parts) {
        const engine::Affine2 t = part->gameObject().localToWorld();
        const engine::Rect r = part->localRect();
        // All four corners are transformed, because on a rotated or mirrored part any of them can
        // be the rightmost.
        for (engine::Vec2 corner : {engine::Vec2{r.x, r.y}, engine::Vec2{r.x + r.w, r.y + r.h},
                                    engine::Vec2{r.x, r.y + r.h}, engine::Vec2{r.x + r.w, r.y}})
            right = std::max(right, t.apply(corner).x);
    }
    float feet = m_ModelingRoot->worldPosition().x;
    const float limit = engine::Screen::kCanvasWidth / 2 - kFieldEdgeMargin;
    if (right <= limit || right <= feet) return;
    // First a step towards the hero (as far as leaves them room), then smaller for what remains.
    engine::Vec3 p = m_ModelingRoot->localPosition();
    // p.x is 0 after a spawn and goes negative with each step, so the sum is the part of the 80
    // units still unused. After a step of 30 only 50 remain, which keeps the total within 80
    // however many frames call this.
    const float shift = std::min(right - limit, kMaxStepLeft + p.x);
    if (shift > 0) {
        p.x -= shift;
        m_ModelingRoot->setLocalPosition(p);
        right -= shift;
        feet -= shift;
    }
    if (right <= limit || right <= feet) return;
    // Scaling about the feet shortens the distance from feet to right edge until it just meets the
    // limit. With feet at 100, right at 350 and the limit at 300, the factor is 200 / 250 = 0.8.
    // It multiplies the current scale, so a later, wider pose shrinks the creature further. The
    // test above rules out a zero divisor.
    const float scale = m_ModelingRoot->localScale().x * (limit - feet) / (right - feet);
    m_ModelingRoot->setLocalScale({scale, scale, 1});
}

void MonsterCharManager::RemoveInstant() {
    // The pointer is cleared together with the model it points to, so SetAnimation and FitInField
    // do nothing until the next spawn.
    m_Animator = nullptr;
    if (m_ModelingRoot) m_ModelingRoot->destroyChildren();
}

bool MonsterCharManager::isEnemyAlive() const {
    return Main::m_EnemyStat && Main::m_EnemyStat->isAlive();
}

void MonsterCharManager::AddDamage(float _Damage, std::string_view _HitEffectName, std::string_view _HitSound,
                                   bool _isCritial) {
    StageManager* stage = Main::m_StageManager;
    EnemyStat* enemy = Main::m_EnemyStat;
    if (!isPlaying() || !enemy) return;
    // A guarded hit is dropped whole: it adds nothing to the ranking total and shows no effect,
    // sound or number.
    if (enemy->m_GodMode) return;
    if (stage->m_StageType == StageType::RankingBoss2) {
        // The whole hit counts, also the part beyond the HP left.
        stage->m_TotalAttackPoint += static_cast<int64_t>(_Damage);
        if (Main::m_StageWindow) Main::m_StageWindow->UpdateTotalDamageLabel();
    }
    if (m_HitEffectPack) m_HitEffectPack->PlayEffect(_HitEffectName);
    enemy->AddHP(-_Damage);
    bool alive = enemy->isAlive();
    PlaySound(alive ? _HitSound : std::string_view{kKillSound});
    if (Main::m_EnemyDamageTextManager)
        Main::m_EnemyDamageTextManager->AddDamageText(static_cast<int>(_Damage), _isCritial);
    if (alive) {
        SetAnimation("attacked");
        return;
    }
    // The state is read again just before the switch, so SUCCESS is entered only from PLAYING.
    // Once it has changed, further hits stop at the first test of this method.
    if (isPlaying()) stage->SetState(STAGESTATE::SUCCESS);
    SetAnimation("die");
    PlaySound(kDeathSound);
}

void MonsterCharManager::BossAttack() {
    EnemyStat* enemy = Main::m_EnemyStat;
    if (!enemy) return;
    float interval = enemy->m_CurAttackInterval;
    if (interval == 0) return;
    float now = AppTime();
    // The comparison is strict: with an interval of 3.5 and a last attack at 10.0, nothing happens
    // at 13.5 and the attack comes on the first tick after it.
    if (!(now - static_cast<float>(enemy->m_LastAttackTime) > interval)) return;
    if (BattleRandom::Range(0, 100) < kGuardChancePercent) {
        StartGodMode();
        // Each guard ends 10 s after it rose; a second guard in between does not move the first end.
        engine::Engine::current().tweens().delayedCall(kGodModeTime, [] {
            if (Main::m_MonsterCharManager) Main::m_MonsterCharManager->EndGodMode();
        });
    }
    // The timer restarts before the hold-back test, so an attack skipped during the barrage is
    // lost and not made up afterwards. The guard draw above has already happened by then and
    // counts either way.
    enemy->m_LastAttackTime = now;
    if (isBossGuardSkipped()) return;
    SetAnimation("attack");
    engine::Engine::current().tweens().delayedCall(kDelayAttackTime, [] {
        if (Main::m_MonsterCharManager) Main::m_MonsterCharManager->DelayAttack();
    });
}

// While the barrage (skill 2) runs with the guard-break rune of skill 1 chosen, bosses hold back.
bool MonsterCharManager::isBossGuardSkipped() const {
    MyStat* stat = Main::m_MyStat;
    // The skill index alone is not enough; it counts only while m_isAttacking is set.
    if (!stat || !stat->m_isAttacking || stat->m_UseSkillIndex != kBarrageSkill) return false;
    return MyStat::IsRuneChosen(kGuardBreakSkill, kGuardBreakRune);
}

// The attack strength is read when the strike lands, not when the animation starts. A strike that
// lands after the fight has ended has no effect, because MyCharManager::AddDamage tests for
// PLAYING itself.
void MonsterCharManager::DelayAttack() {
    if (Main::m_MyCharManager && Main::m_EnemyStat)
        Main::m_MyCharManager->AddDamage(Main::m_EnemyStat->m_CurAttackStr);
}

// The flag is what AddDamage obeys and the effect only shows it, so both change together here and
// in EndGodMode.
void MonsterCharManager::StartGodMode() {
    if (Main::m_EnemyStat) Main::m_EnemyStat->m_GodMode = true;
    SetEffectShown(m_GuardEffectObj, true);
}

void MonsterCharManager::EndGodMode() {
    if (Main::m_EnemyStat) Main::m_EnemyStat->m_GodMode = false;
    SetEffectShown(m_GuardEffectObj, false);
}

void MonsterCharManager::StartStun() {
    if (Main::m_EnemyStat) Main::m_EnemyStat->m_Stun = true;
    SetEffectShown(m_StunEffectObj, true);
}

void MonsterCharManager::EndStun() {
    if (Main::m_EnemyStat) Main::m_EnemyStat->m_Stun = false;
    SetEffectShown(m_StunEffectObj, false);
}

void MonsterCharManager::SetAnimation(std::string_view _AniName) {
    if (m_Animator) m_Animator->play(_AniName);
}
