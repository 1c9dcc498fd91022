#pragma once
// The enemy's bar: name with level and kind, element icon, HP number and a stack of 10000-HP bars.
// The count label says how many full bars remain; each emptied bar shifts the colours by one (red,
// orange, amber, yellow, red ...), the sprite behind showing the colour of the next bar down.
#include <array>

#include "engine/core/Math.h"
#include "game/core/RegisteredComponent.h"

namespace engine {
class Label;
class Slider;
class Sprite;
}  // namespace engine

class PetTable;

class MonsterHPBar : public RegisteredComponent {
  public:
    static constexpr float kHPPerBar = 10000.f;
    static constexpr float kTrailRate = 0.25f;

    engine::Label* m_MonsterNameLabel = nullptr;
    engine::Slider* m_FrontHPBar = nullptr;
    engine::Slider* m_FrontHPBarLerp = nullptr;
    engine::Sprite* m_FrontHPBarSprite = nullptr;
    engine::Sprite* m_FrontHPLerpBarSprite = nullptr;
    engine::Sprite* m_BackHPBarSprite = nullptr;
    engine::Label* m_LeftHPLabel = nullptr;
    engine::Label* m_LeftHPBarCntLabel = nullptr;
    engine::Sprite* m_ElementSprite = nullptr;
    float m_fLerpHPValue = 0;
    int m_iMaxBarCnt = 0;
    std::array<engine::Color, 4> m_HPBarColors{};
    std::array<engine::Color, 4> m_HPBarLerpColors{};
    std::array<engine::Color, 4> m_HPBarBackColors{};

    // Sets the bar up for the enemy of that creature row (name, colours, bar count, element), then
    // refreshes and shows it. A null row logs and leaves the name empty.
    void Init(const PetTable* _pPET);
    // Empty labels, full front slider in colour entry 0, bar hidden.
    void Reset();
    void SetActive(bool active);
    // Redraws the stack from EnemyStat's current and maximum HP.
    void UpdateHPBar();

    // What the stack shows for an HP reading; kept apart from the widgets so the rule is testable.
    struct Stack {
        int fullBars = 0;     // full 10000-HP bars left (the "x{n}" count)
        float front = 0;      // the front slider
        float remainder = 0;  // the remainder fraction before the full-HP rule
        int colorIndex = 0;   // 0..3 into the colour tables
    };
    static Stack ComputeStack(float curHP, float maxHP, int maxBarCnt);

  protected:
    void Update() override;

  private:
    void SetColorTables();
    void ApplyColors(int index);
};
