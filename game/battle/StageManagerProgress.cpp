// Stage progression: the next normal monster and its level, kills counted into sub-stages, the
// next stage after a boss, and the ranking boss 2 chain.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/battle/StageManager.h"
#include "game/battle/StageWindow.h"
#include "game/core/Main.h"
#include "game/profile/UserData.h"
#include "game/tables/GameTableManager.h"
#include "game/tables/QuestCounter.h"
#include "game/tables/StageTable.h"

namespace {

// Null when the table manager or the profile is missing, so a caller that got a row may
// dereference Main::m_UserData without testing it again.
StageTable* CurrentStageRow() {
    if (!Main::m_GameTableManager || !Main::m_UserData) return nullptr;
    return Main::m_GameTableManager->Find_SST_Table(Main::m_UserData->m_CurStageIndex);
}

}  // namespace

bool StageManager::GetNextNormalMonsterIndex(int& _MonsterIndex, int& _MonsterLevel) const {
    StageTable* row = CurrentStageRow();
    // A sub-stage count of zero or less is refused here because the count divides the level span
    // below.
    if (!row || row->m_iSubStageCnt <= 0) {
        engine::Log::warnOnce("stage.nextMonster", "stage: no usable stage row for the next normal monster");
        return false;
    }
    UserData& user = *Main::m_UserData;
    int spawnCount = user.m_CurMonsterSpawnCnt;
    // The second modulo keeps the slot in 0..kSpawnCount-1 even for a negative counter: -1 gives
    // kSpawnCount-1 instead of an index before the list.
    int slot = ((spawnCount % StageTable::kSpawnCount) + StageTable::kSpawnCount) % StageTable::kSpawnCount;
    _MonsterIndex = row->m_SpawnNormalMonsterList[static_cast<size_t>(slot)];
    // Single precision, the quotient first: a span of 3 over 37 sub-stages ends one level short.
    float step =
        static_cast<float>(row->m_iMaxLevel - row->m_iMinLevel) / static_cast<float>(row->m_iSubStageCnt);
    // Levels 10 to 20 over 4 sub-stages give a step of 2.5: sub-stage 1 rises 2.5, cut to 2, so
    // level 12; sub-stage 4 reaches 20.
    float rise = step * static_cast<float>(static_cast<int>(user.m_CurSubStageIndex));
    _MonsterLevel = row->m_iMinLevel + static_cast<int>(rise);
    return true;
}

void StageManager::AddIndexNormalMonster() {
    StageTable* row = CurrentStageRow();
    if (!row) return;
    UserData& user = *Main::m_UserData;
    user.m_CurMonsterSpawnCnt = user.m_CurMonsterSpawnCnt + 1;
    if (user.m_CurMonsterSpawnCnt >= row->m_iMaxMonsterSpawnCnt) {
        user.m_CurMonsterSpawnCnt = 0;
        user.m_CurSubStageIndex = user.m_CurSubStageIndex + 1;
    }
    // The index runs from 0 to m_iSubStageCnt inclusive; holding it at the top is what makes the
    // last sub-stage repeat and keeps the boss button test below true.
    if (user.m_CurSubStageIndex > row->m_iSubStageCnt) user.m_CurSubStageIndex = row->m_iSubStageCnt;
    if (Main::m_StageWindow && Main::m_StageWindow->m_NormalBossBtnObj)
        Main::m_StageWindow->m_NormalBossBtnObj->setActive(user.m_CurSubStageIndex == row->m_iSubStageCnt);
}

void StageManager::AddIndexNormalBoss() {
    if (!Main::m_UserData || !Main::m_GameTableManager) return;
    UserData& user = *Main::m_UserData;
    int lastStage = static_cast<int>(Main::m_GameTableManager->m_SST.size()) - 1;
    user.m_CurStageIndex = user.m_CurStageIndex + 1;
    user.m_CurSubStageIndex = 0;
    if (user.m_CurStageIndex > lastStage) user.m_CurStageIndex = lastStage;
    // This stores the stage just reached, not the one beaten: a win on stage 4 records 5. The
    // clamp comes first, so this step can't raise the record past the last row.
    if (user.m_MaxClearStageIndex < user.m_CurStageIndex) user.m_MaxClearStageIndex = user.m_CurStageIndex;
    QuestCounter::UpdateQuest(QuestCounter::kMaxClearStage, user.m_MaxClearStageIndex);
}

void StageManager::AddIndexRankingBoss2() {
    if (!Main::m_UserData) return;
    UserData& user = *Main::m_UserData;
    user.m_SpawnRankingBoss2Index += 1;
    user.m_SpawnRankingBoss2Level += kRankingBoss2LevelStep;
    // Just the creature wraps; the level keeps climbing. From 31 at level 10 the chain reaches 48
    // at level 180, then continues with 31 at level 190.
    if (user.m_SpawnRankingBoss2Index > kRankingBoss2LastIndex)
        user.m_SpawnRankingBoss2Index = kRankingBoss2FirstIndex;
}

void StageManager::ResetRankingBoss2() {
    if (!Main::m_UserData) return;
    Main::m_UserData->m_SpawnRankingBoss2Index = kRankingBoss2FirstIndex;
    Main::m_UserData->m_SpawnRankingBoss2Level = kRankingBoss2FirstLevel;
}
