#pragma once
// Full-screen windows: enter from below (y = -1316) in 0.3 s, leave downwards.
#include "game/ui/VerticalShowManager.h"

class PanelShowManager : public VerticalShowManager {
  public:
    PanelShowManager() : VerticalShowManager(-1316.f, 0.3f) {}
};
