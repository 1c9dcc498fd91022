#pragma once
// Side displays (points, jewels): every Show jumps the panel to one side of the screen (x = -640 or
// +640) and slides it to its resting x in 0.3 s with its dark backdrop shown at once; Hide fades the
// backdrop, slides the panel back out and deactivates it 0.3 s after the call.
#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

class PanelShowManager_Side : public engine::Component {
  public:
    float m_fOffsetX = 0;                          // resting local x, remembered by the first Show
    engine::GameObject* m_BlackBGPanel = nullptr;  // backdrop whose opacity is animated (optional)
    bool m_isLeftShow = false;                     // enters from the left instead of the right
    bool isInit = false;

    void Show();
    void Hide();

  private:
    float sideX() const;
};
