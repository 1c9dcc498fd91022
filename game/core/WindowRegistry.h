#pragma once
// Every window of the game is registered here with the function that builds it under the interface
// root. The app builds the scene from this list, and a test builds and renders each entry at
// several portrait sizes, so no screen is left unbuilt or untested.
#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

struct WindowEntry {
    std::string name;
    // Builds the window's objects and components under uiRoot and returns the window's root object.
    std::function<engine::GameObject&(engine::GameObject& uiRoot)> build;
    // Makes the window visible for a screenshot (windows start hidden); may be empty.
    std::function<void(engine::GameObject& windowRoot)> showForPreview;
};

class WindowRegistry {
  public:
    static void add(WindowEntry entry);
    static const std::vector<WindowEntry>& all();
    static const WindowEntry* find(const std::string& name);
    static void clear();
};
