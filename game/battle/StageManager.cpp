#include "game/battle/StageManager.h"

StageManager::StageManager() = default;
StageManager::~StageManager() = default;

void StageManager::SetState(STAGESTATE state) {
    m_ActiveTime = 0;
    m_ActiveOnce = true;
    m_StageState = state;
}
void StageManager::EnterStage(StageType type) { m_StageType = type; }
void StageManager::FrameStep(float) {}
void StageManager::ShowNormalStageClearWindow() {}
void StageManager::ShowSpecialStageRewardWindow() {}
bool StageManager::GetNextNormalMonsterIndex(int&, int&) const { return false; }
void StageManager::AddIndexNormalMonster() {}
void StageManager::AddIndexNormalBoss() {}
void StageManager::AddIndexRankingBoss2() {}
void StageManager::ResetRankingBoss2() {}
int StageManager::GetNormalStagetDropCardIndex() const { return -1; }
int StageManager::GetNormalBossStagetDropCardIndex() const { return -1; }
int StageManager::GetSpecialBossStagetDropItemIndex() const { return -1; }
int StageManager::GetSpecialBossStagetDropWeaponIndex() const { return -1; }
int StageManager::PetCardListGradeSort(const PetTable*, const PetTable*) { return 0; }
int StageManager::ItemListGradeSort(const ItemTable*, const ItemTable*) { return 0; }
int StageManager::RaiseRewardByPassive(int point, bool) { return point; }
void StageManager::Update() {}
void StageManager::OnDestroy() {}
