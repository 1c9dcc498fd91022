#pragma once
// The stage bar: the stage's name with the sub-stage number and a progress bar of the kills in the
// current sub-stage (the monster being fought counts as in progress), shown only in normal stages.
#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Label;
class Slider;
}  // namespace engine

class StageBar : public engine::Component {
  public:
    static constexpr float kTrailRate = 0.1f;

    engine::Label* m_StageNameLabel = nullptr;
    engine::Slider* m_ProgressBar = nullptr;
    engine::Label* m_ProgressLabel = nullptr;
    float m_fValue = 0;
    float m_fLerpValue = 0;
    // The plate and slider; hidden while the bar is reset (stages without sub-stages).
    engine::GameObject* m_Frame = nullptr;

    // Empty labels, slider at 0.
    void Reset();
    // Name "{0}({1}/{2})", target (spawned + 1) / per sub-stage, progress text 100; restarts the shown
    // value from 0 when the target fell (a new sub-stage). Other stage types Reset.
    void UpdateStageProgressBar();

  protected:
    void Update() override;
};
