#pragma once
// The autoplay's finger on the interface: taps, presses and releases at an object's place on the
// screen, through the same pointer path a player's touch takes (a window over the object catches it).
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

class AutoTap {
  public:
    // Whether the object is on screen: active in the hierarchy.
    static bool Shown(const engine::GameObject* object);
    // A whole tap (down, then up) at the object's place. False (nothing queued) when it is not shown.
    static bool Tap(const engine::GameObject* object);
    // The finger goes down on the object and stays there until Release.
    static bool Press(const engine::GameObject* object);
    static void Release(const engine::GameObject* object);

  private:
    static engine::Vec2 ScreenPoint(const engine::GameObject& object);
};
