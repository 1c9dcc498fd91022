#pragma once
// What the player sees from start-up until the title screen opens: the title art and a pulsing
// "connecting" line while the game signs in and logs in to its server. It hides itself for good
// as soon as the title window is visible.
#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

class StartupSplash : public engine::Component {
  public:
    static engine::GameObject& Build(engine::GameObject& uiRoot);

  protected:
    void Update() override;
};
