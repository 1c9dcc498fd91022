#pragma once
// One pooled damage number: up to six digit sprites left to right and a critical mark.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine

class DamageText : public engine::Component {
  public:
    static constexpr float kDigitStep = 25.f;
    static constexpr int kMaxValue = 999999;
    static constexpr float kFadeDelay = 0.7f;
    static constexpr float kFadeSeconds = 0.5f;

    std::vector<engine::Sprite*> m_NumPlaces;
    engine::GameObject* m_CriImgObj = nullptr;
    engine::GameObject* m_Body = nullptr;  // holds the digits; rises and fades while shown
    bool m_Enable = false;

    // Writes the number (clamped to 0..999999) with the ten digit sprite names, shows or hides the
    // critical mark, right-aligns it by moving local x, and shows it.
    void initialize(int value, bool isCritical, const std::vector<std::string>& digitSprites,
                    engine::Color tint);
    // The digits float up from the given place (in the number's own units) while shown.
    void Rise(float x, float fromY);
    void Disable();

  protected:
    void OnDestroy() override;
};
