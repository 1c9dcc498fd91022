#pragma once
// Deactivates its object m_DisableTime seconds after each time the object becomes active.
#include "engine/core/Component.h"

class SelfDisable : public engine::Component {
  public:
    float m_DisableTime = 4;

  protected:
    void OnEnable() override;
    void Update() override;

  private:
    double enabledAt_ = 0;
};
