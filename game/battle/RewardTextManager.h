#pragma once
// The reward lines of a battle ("x{0}" for points, any text otherwise), pooled: the newest line slides
// in at the bottom and pushes the others up by one line each.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

class RewardText;

class RewardTextManager : public engine::Component {
  public:
    engine::GameObject* m_ShowRoot = nullptr;
    engine::GameObject* m_Template = nullptr;  // an inactive object with a RewardText
    std::vector<RewardText*> m_RewardTextList;

    // Adds the line "x{value}" when value > 0.
    void AddPoint(int value);
    void AddRewardText(const std::string& _strMessage);
    // Kept for callers that report items; shows nothing.
    void AddMITItem(int index, int count);
    RewardText* GetEmptyRewardText();

    static RewardTextManager& Build(engine::GameObject& parent);

  protected:
    void OnDestroy() override;
};
