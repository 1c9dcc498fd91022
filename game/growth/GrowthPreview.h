#pragma once
// Window previews of the growth screens for screenshots and the screen test: each shows its window
// with a little progress (owned and grey pets, cards, a chosen and a locked rune, points to spend).
// Without the scene's managers the tables are read for the preview; with a server the progress is
// given again once the login has filled the profile.
namespace engine {
class GameObject;
}

class GrowthPreview {
  public:
    static void ShowCharInfo(engine::GameObject& windowRoot);
    static void ShowSkillInfo(engine::GameObject& windowRoot);
    static void ShowPetList(engine::GameObject& windowRoot);
    static void ShowPetInfo(engine::GameObject& windowRoot);
    static void ShowPassiveReveal(engine::GameObject& windowRoot);
    static void ShowChangeCard(engine::GameObject& windowRoot);
};
