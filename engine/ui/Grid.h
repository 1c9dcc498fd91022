#pragma once
// Places the children of its object in cells: the first cell at the object's origin, then along
// the arrangement (Horizontal: left to right, then the next row below; Vertical: top to bottom,
// then the next column to the right) with maxPerLine cells per line (0 = a single line).
#include "engine/core/Component.h"

namespace engine {

class Grid : public Component {
  public:
    enum class Arrangement { Horizontal, Vertical };

    float cellWidth = 200;
    float cellHeight = 200;
    int maxPerLine = 0;
    Arrangement arrangement = Arrangement::Horizontal;
    // Skip inactive children (they keep no cell).
    bool hideInactive = true;
    // Order children by name before placing them (child order otherwise).
    bool sorted = false;
    // Also place the children on the first Start.
    bool repositionOnStart = true;

    // Places the children now.
    void reposition();

  protected:
    void Start() override;
};

}  // namespace engine
