#pragma once
// Shows the dialogue for a window preview (screenshots, the screen test): the story of the first
// stage in the current language, or a short built-in exchange when the tables hold none.
namespace engine {
class GameObject;
}

class TalkWindowPreview {
  public:
    // Opens the dialogue of the TalkWindowManager on windowRoot; speechSteps further taps follow.
    static void Show(engine::GameObject& windowRoot, int speechSteps = 0);
};
