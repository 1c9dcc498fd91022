#pragma once
// Game-over windows: enter from above (y = +1316) in 1 s, leave upwards.
#include "game/ui/VerticalShowManager.h"

class PanelShowManager_Up : public VerticalShowManager {
  public:
    PanelShowManager_Up() : VerticalShowManager(1316.f, 1.f) {}
};
