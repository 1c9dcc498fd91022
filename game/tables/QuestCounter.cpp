/*
 * Finds a quest record by number, then changes its progress in place, either by adding or by
 * raising it to a new maximum.
 */
#include "game/tables/QuestCounter.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/core/Main.h"
#include "game/tables/GameTableManager.h"
#include "game/tables/QuestTable.h"

namespace {

QuestTable* FindQuest(int number) {
    if (!Main::m_GameTableManager) return nullptr;
    // Matches m_Index rather than the slot number, skipping empty slots; the first match wins.
    for (const auto& row : Main::m_GameTableManager->m_QST)
        if (row && row->m_Index == number) return row.get();
    return nullptr;
}

}  // namespace

void QuestCounter::AddQuestCnt(int _iQuestIndex, int _AddCnt) {
    QuestTable* quest = FindQuest(_iQuestIndex);
    if (!quest) return;
    // Summed in 64 bits so that the clamp sees the true total before narrowing.
    const int64_t sum = int64_t{quest->m_CurQuestValue} + _AddCnt;
    quest->m_CurQuestValue = static_cast<int32_t>(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

void QuestCounter::UpdateQuest(int _iQuestIndex, int _CurValue) {
    QuestTable* quest = FindQuest(_iQuestIndex);
    if (quest && _CurValue > quest->m_CurQuestValue) quest->m_CurQuestValue = _CurValue;
}
