#pragma once
// One row of the ranking dungeon 1 list (and the player's own row above it): rank, nickname, the
// clear time and the rank's reward.
#include "engine/core/Component.h"
#include "game/lobby/RankingRow.h"
#include "game/profile/SimpleRankingData.h"

namespace engine {
class GameObject;
}

class InfinityDungeonRankingSlot : public engine::Component {
  public:
    static constexpr float kHeight = RankingRow::kHeight;

    bool m_isUse = false;
    SimpleRankingData m_Data;
    RankingRow m_Row;

    void SetData(const SimpleRankingData& record);

    // Creates one row (hidden) under the list's grid, or the own row under its parent.
    static InfinityDungeonRankingSlot* Build(engine::GameObject& grid);
};
