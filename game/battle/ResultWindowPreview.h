#pragma once
// Shows the result windows and the speech bubble for window previews (screenshots, the screen test).
namespace engine {
class GameObject;
}

class ResultWindowPreview {
  public:
    // The boss reward window of the current boss stage, as if its weapon and first item had dropped.
    static void ShowBossReward(engine::GameObject& windowRoot);
    // The bubble with the character's full-health line after a boss kill, opened one second later.
    static void ShowCharTalk(engine::GameObject& windowRoot);
};
