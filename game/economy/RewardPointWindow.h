#pragma once
// The idle reward: the reward points earned while the game was not played (or while it was, at the
// same rate), waiting to be taken. The component sits on an always-active object and, once the login
// has ended, accrues the points every 3 s of frame time (UserData::AddRewardPoint), refreshing the
// window's label. Opening accrues first; taking the points adds them to the player's points and
// empties the waiting points (the accrual goes on from its last time).
#include "game/core/RegisteredComponent.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine
class PanelShowManager_Scale;

class RewardPointWindow : public RegisteredComponent {
  public:
    static constexpr float kAccrueSeconds = 3.f;

    bool m_isVisible = false;
    // Frame time left until the next accrual.
    float m_fUpdateTime = kAccrueSeconds;
    engine::GameObject* m_MainPanel = nullptr;
    PanelShowManager_Scale* m_PanelShowManager = nullptr;
    engine::Label* m_PointLabel = nullptr;

    static engine::GameObject& Build(engine::GameObject& uiRoot);

    // Accrues, plays the tutorial hint, shows the waiting points and pops up (nothing when visible).
    void OpenWindow();
    void CloseWindow();
    // Adds the waiting points to the player's points, empties them and closes.
    void ClickGetPoint();
    // Shows the waiting points.
    void UpdateLabel();

  protected:
    void Update() override;
};
