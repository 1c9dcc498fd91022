#pragma once
// Sets the draw order of every sprite under its object to m_CurSortOrder, once at creation.
#include "engine/core/Component.h"

class EffectSortOrderController : public engine::Component {
  public:
    int m_CurSortOrder = 0;

    void UpdateSortOrder();

  protected:
    void Start() override;
};
