#pragma once
// Builds the game's single scene in code: the interface root and every registered window, with
// their components and references set, the way an editor scene would hold them.
#include <string>

#include "app/sandbox/SandboxServices.h"
#include "game/lobby/SocialSettings.h"
#include "game/net/PHPServerLayer.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

struct SceneOptions {
    bool showFps = false;  // the frame-rate overlay
    int language = -1;     // 0-5 replaces the language taken from the system
    // The game server's address and payload key. Without an address the scene has no server layer
    // and the room state waits in LOGIN behind the start-up splash.
    PHPServerSettings server;
    std::string stage;      // a StageShortcut type name: enter that stage once the title is reached
    SocialSettings social;  // the promotion window's page and code
    // The desktop's store and ads: the store's key (from the server link) and the ads' length.
    SandboxSetting sandbox;
};

class SceneBuilder {
  public:
    // Registers every window builder of the game (idempotent).
    static void RegisterWindows();
    // Creates the interface root object "UI Root (2D)" with its UiRoot component.
    static engine::GameObject& BuildUiRoot(engine::Engine& engine);
    // Builds the whole scene: the root, every registered window and the server layer.
    static engine::GameObject& BuildScene(engine::Engine& engine, const SceneOptions& options = {});
};
