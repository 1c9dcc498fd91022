#pragma once
// The reward lines of a battle ("x{0}" for points, any text otherwise), pooled: the newest line slides
// in at the bottom and pushes the others up by one line each.
#include <functional>
#include <string>
#include <vector>

#include "game/core/RegisteredComponent.h"

namespace engine {
class GameObject;
}

class RewardText;

class RewardTextManager : public RegisteredComponent {
  public:
    engine::GameObject* m_ShowRoot = nullptr;
    // Makes a new line under the show root (the scene's template); the default makes the game's.
    std::function<RewardText&(engine::GameObject& showRoot)> m_Template;
    std::vector<RewardText*> m_RewardTextList;

    // Adds the line "x{value}" when value > 0.
    void AddPoint(int value);
    void AddRewardText(const std::string& _strMessage);
    // Kept for callers that report items; shows nothing.
    void AddMITItem(int index, int count);
    RewardText* GetEmptyRewardText();

    static RewardText& MakeDefaultLine(engine::GameObject& showRoot);
    // Builds the manager on the show root where lines appear.
    static RewardTextManager& Build(engine::GameObject& showRoot);
};
