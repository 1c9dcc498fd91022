/*
 * Fills a ranking row from a clear-time record and builds such rows.
 */
#include "game/lobby/InfinityDungeonRankingSlot.h"

#include "engine/core/GameObject.h"
#include "game/lobby/RankingRules.h"

void InfinityDungeonRankingSlot::SetData(const SimpleRankingData& record) {
    m_Data = record;
    m_Row.Show(record.m_Ranking, record.m_UserNickName, RankingRules::ClearTimeText(record.m_fClearTime));
}

InfinityDungeonRankingSlot* InfinityDungeonRankingSlot::Build(engine::GameObject& grid) {
    engine::GameObject& row = grid.createChild("InfinityDungeonRankingSlot");
    auto& slot = row.addComponent<InfinityDungeonRankingSlot>();
    slot.m_Row = RankingRow::Build(row, "item_24");
    // The row starts inactive; the window has to activate its own row itself after building it.
    row.setActive(false);
    return &slot;
}
