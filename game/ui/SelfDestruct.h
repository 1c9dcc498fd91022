#pragma once
// Destroys its object selfdestruct_in seconds after it starts; 0 (or less) keeps the object.
#include "engine/core/Component.h"

class SelfDestruct : public engine::Component {
  public:
    float selfdestruct_in = 4;

  protected:
    void Start() override;
};
