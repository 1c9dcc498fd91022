#pragma once
// Shows the currency counters for window previews (screenshots, the screen test): the counter opens
// and half a second later the profile gains an amount, so the pop-up and the pulse are on screen.
namespace engine {
class GameObject;
}

class CounterPreview {
  public:
    static void ShowPoints(engine::GameObject& windowRoot);
    static void ShowJewels(engine::GameObject& windowRoot);
};
