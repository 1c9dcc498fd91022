#pragma once
// One row of the quest window: the quest's icon, its description with the progress "(C/T)", the
// counter, the jewels of one step and the claim button, shown exactly when a step can be taken.
#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Label;
class Sprite;
}  // namespace engine
class QuestTable;

class QuestListSlot : public engine::Component {
  public:
    static constexpr float kHeight = 128;

    bool m_isUse = false;
    QuestTable* m_pQST = nullptr;

    engine::Sprite* m_IconSprite = nullptr;
    engine::Label* m_DescLabel = nullptr;
    engine::Label* m_CurValueLabel = nullptr;
    engine::Label* m_RewardLabel = nullptr;
    engine::GameObject* m_GetBtnObj = nullptr;
    engine::GameObject* m_RewardEffect = nullptr;

    void SetData(QuestTable* quest);
    // Redraws the row's quest.
    void UpdateWindow();
    // Takes one step's reward when the step is reached (QuestWindow::ClaimStep), replays the reward
    // effect and refreshes the lobby's quest badge.
    void ClickGetRewardBtn();

    // Creates one row (hidden) under the list's grid.
    static QuestListSlot* Build(engine::GameObject& grid);
};
