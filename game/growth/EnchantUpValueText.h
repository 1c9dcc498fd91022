#pragma once
// One pooled floating text of a level gained ("Level +1! ATK +12"): it appears at its show root,
// rises 66 px in 2 s (ease-out quartic), starts fading 3 s after it appeared (0.5 s, linear) and
// then frees itself.
#include <string>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

class EnchantUpValueText : public engine::Component {
  public:
    static constexpr float kRiseY = 66.f;
    static constexpr float kRiseSeconds = 2.f;
    static constexpr float kFadeDelaySeconds = 3.f;
    static constexpr float kFadeSeconds = 0.5f;

    engine::GameObject* m_MainPanel = nullptr;  // the panel whose opacity fades
    engine::Label* m_MessageLabel = nullptr;
    // In use: false once the text has faded (the manager may hand it out again).
    bool m_Enable = false;

    // Shows the message at full opacity at local (0, 0, 0) and starts the rise and the fade.
    void initialize(const std::string& message);
    // Fades from opaque to transparent over 0.5 s, then Disable.
    void disapear();
    // Frees the text: m_Enable false and hidden.
    void Disable();

  protected:
    void OnDestroy() override;
};
