/*
 * Fills a ranking row from a points record and builds such rows.
 */
#include "game/lobby/InfinityDungeon2RankingSlot.h"

#include "engine/core/GameObject.h"
#include "game/lobby/RankingRules.h"

void InfinityDungeon2RankingSlot::SetData(const SimpleRankingData2& record) {
    m_Data = record;
    m_Row.Show(record.m_Ranking, record.m_UserNickName, RankingRules::PointText(record.m_Point));
}

InfinityDungeon2RankingSlot* InfinityDungeon2RankingSlot::Build(engine::GameObject& grid) {
    engine::GameObject& row = grid.createChild("InfinityDungeon2RankingSlot");
    auto& slot = row.addComponent<InfinityDungeon2RankingSlot>();
    slot.m_Row = RankingRow::Build(row, "item_23");
    // The row starts inactive; the window has to activate its own row itself after building it.
    row.setActive(false);
    return &slot;
}
