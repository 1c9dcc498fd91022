#pragma once
// Raises the draw order of every sprite under its object by m_CurSortOrder + 3 per call, so a model
// can be lifted above the one before it.
#include "engine/core/Component.h"

class CharSortOrderController : public engine::Component {
  public:
    int m_CurSortOrder = 0;

    // Adds m_CurSortOrder + 3 to the depth of every widget below (each call adds again).
    void UpdateSortOrder();
};
