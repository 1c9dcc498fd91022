#pragma once
// Pop-up windows (shops, inventories, results): Show pops the panel from scale 1.5 down to 1 in
// 0.5 s while its backdrop fades in; Hide shrinks it from 1 to 0.8 in 0.2 s while the backdrop fades
// out, and deactivates it 0.2 s after the call.
#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

class PanelShowManager_Scale : public engine::Component {
  public:
    engine::GameObject* m_BlackBGPanel = nullptr;  // backdrop whose opacity is animated (optional)

    void Show();
    void Hide();
};
