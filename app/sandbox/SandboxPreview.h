#pragma once
// Shows the sandbox's store sheet and advertisement player for a screenshot and the screen test.
namespace engine {
class GameObject;
}

class SandboxPreview {
  public:
    // The checkout of a jewel pack, waiting for the player.
    static void ShowCheckout(engine::GameObject& windowRoot);
    // A rewarded advertisement, playing.
    static void ShowAdvertisement(engine::GameObject& windowRoot);
};
