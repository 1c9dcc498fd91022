#pragma once
// One row of the ranking dungeon 2 list (and the player's own row above it): rank, nickname, the
// points and the rank's reward.
#include "engine/core/Component.h"
#include "game/lobby/RankingRow.h"
#include "game/profile/SimpleRankingData2.h"

namespace engine {
class GameObject;
}

class InfinityDungeon2RankingSlot : public engine::Component {
  public:
    static constexpr float kHeight = RankingRow::kHeight;

    bool m_isUse = false;
    SimpleRankingData2 m_Data;
    RankingRow m_Row;

    void SetData(const SimpleRankingData2& record);

    // Creates one row (hidden) under the list's grid, or the own row under its parent.
    static InfinityDungeon2RankingSlot* Build(engine::GameObject& grid);
};
