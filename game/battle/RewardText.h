#pragma once
// One pooled reward line ("x120"): slides in from the right, is pushed up by newer lines, fades.
#include <string>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

class RewardText : public engine::Component {
  public:
    static constexpr float kStartX = 358.f;
    static constexpr float kLineStep = 40.f;
    static constexpr float kSlideSeconds = 0.25f;
    static constexpr float kPushSeconds = 0.1f;
    static constexpr float kHoldSeconds = 1.f;
    static constexpr float kFadeSeconds = 0.5f;

    engine::GameObject* m_MainPanel = nullptr;
    engine::Label* m_MessageLabel = nullptr;
    int m_UpCnt = 0;
    bool m_Enable = false;

    // Text, full opacity, at (358, 0), slide to x 0, shown; 1 s later disapear.
    void initialize(const std::string& message);
    // One line up: m_UpCnt + 1, slide to y = m_UpCnt x 40.
    void UpYPreLine();
    // Fades out over 0.5 s, then switches off and frees the line.
    void disapear();
    void Disable();

  protected:
    void OnDestroy() override;
};
