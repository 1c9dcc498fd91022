#pragma once
// One row of the story list: the stage's banner (greyed while not reached), "{number}. {name}" and a
// replay mark. Pressing a reached stage replays its story dialogue.
#include <string>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Label;
class Sprite;
}  // namespace engine
class StageTable;

class StoryListSlot : public engine::Component {
  public:
    static constexpr float kHeight = 132;
    static constexpr int kBackgroundCount = 15;

    bool m_isUse = false;
    StageTable* m_pSST = nullptr;

    engine::Sprite* m_BGSprite = nullptr;
    engine::Label* m_NameLabel = nullptr;
    engine::GameObject* m_ReplayMark = nullptr;
    engine::GameObject* m_LockIcon = nullptr;

    // Shows the stage; the banner is "stage{bg}_off" while m_Index > m_MaxClearStageIndex.
    void SetSlot(StageTable* sst);
    // A stage not reached says so (text 143); otherwise its dialogue opens in the selected language
    // on background (m_Index mod 15) + 1.
    void ClickBtn();

    // The label of a stage: its number counted from 1 and its name.
    static std::string Caption(int stageIndex, const std::string& name);
    // The dialogue background of a stage: 1..15 by area.
    static int BackgroundIndex(int stageIndex);

    // Creates one row (hidden) under the list's grid.
    static StoryListSlot* Build(engine::GameObject& grid);
};
