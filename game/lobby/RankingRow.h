#pragma once
// The parts of a ranking row, shared by the rows of both ranking windows and their own-rank rows:
// rank, nickname, the run's value (clear time or points) and the rank's reward with its icon.
// Nicknames are what players typed: they are shown as written, never read as colour markup.
#include <cstdint>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Label;
class Sprite;
}  // namespace engine

class RankingRow {
  public:
    static constexpr float kHeight = 72;
    static constexpr float kWidth = 580;
    // Column centres (the window's column headers stand above them) and the nickname's width.
    static constexpr float kRankX = -kWidth / 2 + 44;
    static constexpr float kNameX = -kWidth / 2 + 92 + 118;
    static constexpr float kNameWidth = 236;
    static constexpr float kValueX = 124;
    static constexpr float kRewardX = 234;

    engine::Sprite* m_BackSprite = nullptr;
    engine::Label* m_RankLabel = nullptr;
    engine::Label* m_NickNameLabel = nullptr;
    engine::Label* m_ValueLabel = nullptr;
    engine::Label* m_RewardLabel = nullptr;

    // Builds the parts on the row object; the reward icon is the sprite the ranking's reward mail pays.
    static RankingRow Build(engine::GameObject& row, const std::string& rewardIcon);
    // Shows one record: the rank's text, the nickname, the value's text and the rank's reward count.
    void Show(int32_t rank, const std::string& nickName, const std::string& valueText) const;
    // The own-rank row stands out from the list.
    void MarkAsOwn() const;
};
