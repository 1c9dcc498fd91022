#pragma once
// Destroys its object m_MaxLifeTime seconds after it starts.
#include "engine/core/Component.h"

class AutoDestory : public engine::Component {
  public:
    float m_MaxLifeTime = 2;

  protected:
    void Start() override;
};
