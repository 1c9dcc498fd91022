#pragma once
// Opens the stage, boss and story lists filled, for window previews (screenshots, the screen test).
// A fresh profile is first given some progress, so the lists show cleared, current and locked rows.
namespace engine {
class GameObject;
}

class StageListPreview {
  public:
    static void ShowNormalStageList(engine::GameObject& windowRoot);
    static void ShowBossStageList(engine::GameObject& windowRoot);
    // The details of the first boss stage, over the boss list.
    static void ShowBossStageInfo(engine::GameObject& windowRoot);
    static void ShowStoryList(engine::GameObject& windowRoot);
};
