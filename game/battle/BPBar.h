#pragma once
// The battle-point indicator: the "slot_on{n}" sprite for the current BP (hidden at 0), a gain effect
// placed over the newest slot, and a gauge of the current 300 s regeneration period. It follows every
// change of the battle points the profile announces.
#include "game/core/RegisteredComponent.h"

namespace engine {
class GameObject;
class Slider;
class Sprite;
}  // namespace engine

class BPBar : public RegisteredComponent {
  public:
    static constexpr float kSlotStep = 15.5f;
    // Centre of the first diamond in the bar's space, and how long the gain glow stays on.
    static constexpr float kFirstSlotX = 4.5f;
    static constexpr float kGainFlashSeconds = 0.5f;

    engine::Sprite* m_CurBPSprite = nullptr;
    engine::GameObject* m_GetBPEffect = nullptr;
    engine::Slider* m_BPGauge = nullptr;
    float m_fUpdateTime = 1.f;

    BPBar();

    // Shows the current BP; with flag set (a point was gained) re-triggers the gain effect over it.
    void UpdateBP(bool flag);

  protected:
    void Start() override;
    void Update() override;

  private:
    void UpdateGauge();
};
