#pragma once
// Builds the game's single scene in code: the interface root and every registered window, with
// their components and references set, the way an editor scene would hold them.
namespace engine {
class Engine;
class GameObject;
}

struct SceneOptions {
    bool showFps = false;  // the frame-rate overlay
    int language = -1;     // 0-5 replaces the language taken from the system
};

class SceneBuilder {
public:
    // Registers every window builder of the game (idempotent).
    static void RegisterWindows();
    // Creates the interface root object "UI Root (2D)" with its UiRoot component.
    static engine::GameObject& BuildUiRoot(engine::Engine& engine);
    // Builds the whole scene: the root and every registered window.
    static engine::GameObject& BuildScene(engine::Engine& engine, const SceneOptions& options = {});
};
