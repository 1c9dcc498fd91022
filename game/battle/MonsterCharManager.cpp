#include "game/battle/MonsterCharManager.h"

MonsterCharManager::~MonsterCharManager() = default;
void MonsterCharManager::CreateNormalMonster() {}
void MonsterCharManager::CreateNormalBossMonster() {}
void MonsterCharManager::CreateSpecialBossMonster() {}
void MonsterCharManager::CreateRankingBossMonster() {}
void MonsterCharManager::CreateRankingBossMonster2() {}
void MonsterCharManager::Spawn_Monster(int, int) {}
void MonsterCharManager::RemoveInstant() {}
void MonsterCharManager::AddDamage(float, std::string_view, std::string_view, bool) {}
void MonsterCharManager::BossAttack() {}
void MonsterCharManager::DelayAttack() {}
void MonsterCharManager::StartGodMode() {}
void MonsterCharManager::EndGodMode() {}
void MonsterCharManager::StartStun() {}
void MonsterCharManager::EndStun() {}
void MonsterCharManager::SetAnimation(std::string_view) {}
bool MonsterCharManager::isEnemyAlive() const { return false; }
void MonsterCharManager::OnDestroy() {}
bool MonsterCharManager::isBossGuardSkipped() const { return false; }
