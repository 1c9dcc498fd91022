/*
 * Keeps the pet model in step with the selection in the profile and carries out the pet's attacks.
 * Update polls the selection; a change slides the old model out and schedules Spawn_Pet, which
 * replaces the model, gives PetStat the new row and slides the root back in.
 * m_CurShowPetModelIndex is updated when the slide begins, so until the spawn it names the pet to
 * come, and -1 means none. PetAttack limits the rate and starts a routine that spreads the total
 * attack over several hits.
 */
#include "game/battle/PetCharManager.h"

#include <string>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/model/Model.h"
#include "game/battle/CharSortOrderController.h"
#include "game/battle/EnemyStat.h"
#include "game/battle/MonsterCharManager.h"
#include "game/battle/MyCharManager.h"
#include "game/battle/MyStat.h"
#include "game/battle/PetStat.h"
#include "game/battle/StageManager.h"
#include "game/core/Main.h"
#include "game/profile/UserData.h"
#include "game/tables/GameTableManager.h"
#include "game/tables/PetTable.h"

namespace {

float AppTime() {
    return static_cast<float>(engine::Engine::current().time().time);
}

PetTable* FindPetRow(int index) {
    return Main::m_GameTableManager ? Main::m_GameTableManager->Find_PET_Table(index) : nullptr;
}

// A pet that joins during the boss warning's run runs along.
bool isHeroRunning() {
    MyCharManager* hero = Main::m_MyCharManager;
    return hero && hero->m_Animator && hero->m_Animator->currentState() == "run";
}

}  // namespace

PetCharManager& PetCharManager::Build(engine::GameObject& parent, engine::Vec3 position) {
    engine::GameObject& object = parent.createChild("PetChar");
    object.setLocalPosition(position);
    auto& manager = object.addComponent<PetCharManager>();
    Main::Register(Main::m_PetCharManager, manager);
    engine::GameObject& root = object.createChild("ModelingRoot");
    // Mirrors the model horizontally. The slides move the root's own local position, which this
    // scale does not affect.
    root.setLocalScale({-1, 1, 1});
    manager.m_ModelingRoot = &root;
    manager.m_CharSortOrderController = &root.addComponent<CharSortOrderController>();
    return manager;
}

bool PetCharManager::isFollowingState() {
    if (!Main::m_StageManager) return false;
    switch (Main::m_StageManager->m_StageState) {
        case STAGESTATE::PLAYING:
        case STAGESTATE::SPAWN_SUB1_NMONSTER:
        case STAGESTATE::SPAWN_NBOSS:
        case STAGESTATE::SPWAN_SBOSS:
            return true;
        // In the other states a new selection waits until a following state returns.
        default:
            return false;
    }
}

void PetCharManager::Update() {
    if (isFollowingState()) FollowSelection();
}

// The old model slides out (at once for the first pet of a stage), then the selected pet is spawned.
void PetCharManager::FollowSelection() {
    if (!Main::m_UserData) return;
    const int selected = Main::m_UserData->m_SelectedPetIndex;
    if (selected == m_CurShowPetModelIndex) return;
    // Must be read before the next line overwrites the -1.
    const bool first = m_CurShowPetModelIndex == -1;
    // Recorded at once, or the next frame's Update would schedule the same swap again.
    m_CurShowPetModelIndex = selected;
    engine::TweenManager& tweens = engine::Engine::current().tweens();
    if (m_ModelingRoot)
        tweens.moveLocalX(*m_ModelingRoot, kSlideOutX, first ? 0.f : kSlideSeconds)
            .ease(engine::Ease::OutQuart);
    // Goes through Main rather than this, since the manager may be gone when the delay ends.
    // Spawn_Pet reads the index when it runs, so if the selection changes again during the slide,
    // the latest one is spawned.
    tweens.delayedCall(first ? kFirstSpawnDelay : kSlideSeconds, [] {
        if (Main::m_PetCharManager) Main::m_PetCharManager->Spawn_Pet();
    });
}

void PetCharManager::Spawn_Pet() {
    // -1 is a valid choice of no pet and is not logged; any other index without a row is.
    PetTable* row = m_CurShowPetModelIndex == -1 ? nullptr : FindPetRow(m_CurShowPetModelIndex);
    if (m_CurShowPetModelIndex != -1 && !row)
        engine::Log::error("pet spawn: no pet " + std::to_string(m_CurShowPetModelIndex) +
                           " in the pet table");
    RemoveModel();
    // Runs before the early return so that PetStat is also told, with a null row, when there is no
    // pet.
    if (Main::m_PetStat) Main::m_PetStat->Init(row);
    if (!row || !m_ModelingRoot) return;
    m_Animator = &engine::Model::instantiate(*m_ModelingRoot, row->m_ModelingFileName);
    m_Animator->play(isHeroRunning() ? "run" : "idle");
    // The slide out may still be on its last frame: the slide back in replaces it.
    engine::TweenManager& tweens = engine::Engine::current().tweens();
    tweens.cancelAll(*m_ModelingRoot);
    tweens.moveLocalX(*m_ModelingRoot, 0.f, kSlideSeconds).ease(engine::Ease::OutQuart);
    if (m_CharSortOrderController) m_CharSortOrderController->UpdateSortOrder();
}

void PetCharManager::RemoveInstant() {
    // Makes the next following frame treat the selection as the first pet of a stage, so even the
    // same pet is spawned anew.
    m_CurShowPetModelIndex = -1;
    RemoveModel();
}

void PetCharManager::RemoveModel() {
    // Cleared along with the children because the model lives under the root; SetAnimation then
    // does nothing.
    m_Animator = nullptr;
    if (m_ModelingRoot) m_ModelingRoot->destroyChildren();
}

void PetCharManager::SetAnimation(std::string_view _AniName) {
    if (m_Animator) m_Animator->play(_AniName);
}

void PetCharManager::PetAttack() {
    PetStat* stat = Main::m_PetStat;
    // A selection the pet table lacks leaves PetStat without a pet: nothing attacks then either.
    if (!stat || m_CurShowPetModelIndex == -1 || stat->m_iCurPetIndex == -1) return;
    // An interval of 0 means the pet does not attack, not that it attacks every frame.
    if (static_cast<float>(stat->m_CurAttackInterval) == 0.f) return;
    const float now = AppTime();
    if (!(now - static_cast<float>(stat->m_LastAttackTime) > stat->GetAttackInterval())) return;
    // Stamped before the routine starts, so the interval counts from the start of a series and not
    // from its last hit.
    stat->m_LastAttackTime = now;
    engine::Engine::current().routines().start(PetAttackLoop(), this);
}

engine::Routine PetCharManager::PetAttackLoop() {
    // Read once, so the number of strikes and the divisor in StrikeOnce agree even if PetStat
    // changes during the waits.
    const int hits = Main::m_PetStat ? static_cast<int>(Main::m_PetStat->m_AttackCnt) : 0;
    for (int i = 0; i < hits; ++i) {
        SetAnimation("attack");
        co_await engine::WaitSeconds{kHitGap};
        StrikeOnce(hits);
    }
}

// The enemy drops the hit outside PLAYING; the heal reaches the player all the same.
void PetCharManager::StrikeOnce(int hitCount) {
    PetStat* stat = Main::m_PetStat;
    if (!stat || hitCount <= 0) return;
    // Splits the total over the series: 90 attack in 3 hits gives 30 each.
    float damage = static_cast<float>(stat->m_TotalAttackStr) / static_cast<float>(hitCount);
    if (Main::m_EnemyStat) {
        // The range check keeps an unknown element from being added to kFirstElementPassive and
        // matching an unrelated passive.
        const int element = Main::m_EnemyStat->m_CurElement;
        if (element >= 0 && element < kElementCount && stat->isExistPassive(kFirstElementPassive + element))
            damage += damage / 100.f * kElementBonusPercent;
    }
    if (Main::m_MonsterCharManager) {
        // Compared with the HP afterwards, so m_DamageDealt counts what the enemy really lost and
        // a dropped hit adds nothing.
        const float before = Main::m_EnemyStat ? float{Main::m_EnemyStat->m_CurHP} : 0.f;
        Main::m_MonsterCharManager->AddDamage(damage, "hit-outer-2", "SwordHit_1", false);
        if (Main::m_EnemyStat && before > float{Main::m_EnemyStat->m_CurHP})
            m_DamageDealt += before - float{Main::m_EnemyStat->m_CurHP};
    }
    if (!stat->isExistPassive(kHealPassive) || stat->m_iCurPetIndex == -1) return;
    const PetTable* own = FindPetRow(stat->m_iCurPetIndex);
    // Paid per hit and not divided by the hit count: a pet with 200 ATK heals 2 HP on each strike.
    // AddHP ignores it if the player is dead.
    if (own && Main::m_MyStat) Main::m_MyStat->AddHP(own->GetATK() / 100.f);
}
