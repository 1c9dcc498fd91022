#pragma once
// Plays a short visual effect each time its object is switched on: a burst that grows and fades
// out, or a steady pulse that lasts while the object stays on (guard, stun).
#include "engine/core/Component.h"

class EffectFlash : public engine::Component {
  public:
    enum class Style { Burst, Pulse };

    Style m_Style = Style::Burst;
    float m_Duration = 0.3f;
    float m_StartScale = 0.6f;
    float m_EndScale = 1.15f;

  protected:
    void OnEnable() override;
    void OnDisable() override;
};
