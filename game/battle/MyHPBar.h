#pragma once
// The player's HP and MP bars: level, HP number, front sliders that jump, trailing sliders that drain
// a tenth of the way per frame, and the +heal / -damage pop-ups over the HP bar.
#include "game/core/RegisteredComponent.h"

namespace engine {
class GameObject;
class Label;
class Slider;
}  // namespace engine

class MyHPBar : public RegisteredComponent {
  public:
    static constexpr float kPopUpY = 21.f;
    static constexpr float kPopUpInSeconds = 0.25f;
    static constexpr float kPopUpHoldSeconds = 1.f;
    static constexpr float kPopUpOutSeconds = 0.15f;
    static constexpr float kTrailRate = 0.1f;

    engine::Label* m_LevelLabel = nullptr;
    engine::Slider* m_HPBar = nullptr;
    engine::Slider* m_HPBarLerp = nullptr;
    engine::Label* m_HPLabel = nullptr;
    engine::Label* m_AddHPLabel = nullptr;
    engine::GameObject* m_AddHPPanel = nullptr;
    engine::Label* m_MinHPLabel = nullptr;
    engine::GameObject* m_MinHPPanel = nullptr;
    float m_fLerpHPValue = 0;
    float m_LastHP = 0;
    engine::Slider* m_MPBar = nullptr;
    engine::Slider* m_MPBarLerp = nullptr;
    float m_fLerpMPValue = 0;

    // Level label, empty pop-ups, m_LastHP = current HP, then UpdateHPBar.
    void Reset();
    // HP label and front slider; a change since the last refresh pops up "+n" or "-n" (truncated).
    void UpdateHPBar();
    // MP slider = current MP / maximum MP.
    void UpdateMPGauge();
    void HideAddHP();
    void HideMinHP();

    // One step of a trailing value toward its target: jumps up, drains down by the rate.
    static float Trail(float shown, float target, float rate);

  protected:
    void Update() override;
    void OnDestroy() override;

  private:
    void PopUp(engine::Label* label, engine::GameObject* panel, bool heal);
};
