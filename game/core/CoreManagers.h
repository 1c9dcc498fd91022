#pragma once
// Creates the application core's manager components for the scene and fills their registry slots:
// the room-state machine, the sound player and the local-file utility, each on an object of its own
// under the given parent. Main itself is created last, by CreateMain, once every other component of
// the scene is in its slot: Main's start-up reads the slots (options, intro file, widget ids).
namespace engine {
class GameObject;
}
class Main;

class CoreManagers {
  public:
    // Objects "LobbyManager", "SFXManager" and "FileIO" under parent; returns parent.
    static engine::GameObject& Build(engine::GameObject& parent);
    // The object "Main" under parent, with its component (its start-up runs at once when parent is active).
    static Main& CreateMain(engine::GameObject& parent);
};
