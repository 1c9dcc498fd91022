/*
 * Keeps the enemy's HP and attack numbers for the current level and stage kind. Build creates the
 * component and registers it in Main; Init then fetches the level row, and NumbersFor turns row
 * and kind into HP, attack strength and interval. During the fight AddHP changes the HP and
 * isAlive reads it.
 */
#include "game/battle/EnemyStat.h"

#include <string>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/battle/MyStat.h"
#include "game/battle/StageManager.h"
#include "game/battle/StageState.h"
#include "game/core/Main.h"
#include "game/tables/LevelTable.h"

namespace {
// The zero defaults are what Init uses without a level row, so such an enemy counts as not alive.
struct EnemyNumbers {
    float hp = 0.f;
    float attack = 0.f;
    float interval = 0.f;
};

EnemyNumbers NumbersFor(const LevelTable& row, StageType kind) {
    const float bossHP = static_cast<float>(int{row.m_iBossHP});
    const float bossATK = static_cast<float>(int{row.m_iBossATK});
    switch (kind) {
        case StageType::Normal:
            return {static_cast<float>(int{row.m_iNormalEnemyHP}), 0.f, 0.f};
        case StageType::Normal_Boss:
        case StageType::SpecialBoss:
        case StageType::RankingBoss2:
            return {bossHP, bossATK, EnemyStat::kBossAttackInterval};
        // This boss has HP but neither attack strength nor interval, unlike the three boss kinds
        // above.
        case StageType::RankingBoss:
            return {bossHP, 0.f, 0.f};
    }
    engine::Log::warnOnce("EnemyStat.kind", "EnemyStat: unknown stage kind " +
                                                std::to_string(static_cast<int>(kind)) + "; a normal enemy");
    return {static_cast<float>(int{row.m_iNormalEnemyHP}), 0.f, 0.f};
}
}  // namespace

EnemyStat& EnemyStat::Build(engine::GameObject& parent) {
    EnemyStat& stat = parent.createChild("EnemyStat").addComponent<EnemyStat>();
    Main::Register(Main::m_EnemyStat, stat);
    return stat;
}

void EnemyStat::Init(int level) {
    Init(level, Main::m_StageManager ? Main::m_StageManager->m_StageType : StageType::Normal);
}

void EnemyStat::Init(int level, StageType kind) {
    m_pLVT = MyStat::LevelRow(level);
    m_iLevel = level;
    // Restarts at the current engine time, so no waiting time carries over from an earlier enemy.
    m_LastAttackTime = static_cast<float>(engine::Engine::current().time().time);
    EnemyNumbers numbers;
    if (m_pLVT)
        numbers = NumbersFor(*m_pLVT, kind);
    else
        engine::Log::warnOnce("EnemyStat.noLevelRow", "EnemyStat: no level table; the enemy has no HP");
    m_MaxHP = numbers.hp;
    m_CurHP = numbers.hp;
    m_CurAttackStr = numbers.attack;
    m_CurAttackInterval = numbers.interval;
}

void EnemyStat::AddHP(float amount) {
    // Damage comes in as a negative amount: 30 HP with -50 gives -20, which is raised to 0, and
    // isAlive turns false.
    float hp = m_CurHP + amount;
    if (hp < 0.f) hp = 0.f;
    m_CurHP = hp;
}

bool EnemyStat::isAlive() const {
    return m_CurHP > 0.f;
}

void EnemyStat::SetMaxHP(int hp) {
    m_MaxHP = static_cast<float>(hp);
    m_CurHP = static_cast<float>(hp);
}
