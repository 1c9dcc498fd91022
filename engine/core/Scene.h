#pragma once
// The single scene: a root object, the per-frame component passes and the deferred frees.
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

class Scene {
  public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    GameObject& root() { return *root_; }
    // First object with that name anywhere in the scene, inactive ones included.
    GameObject* find(std::string_view name) { return root_->find(name); }
    GameObject* findWithTag(std::string_view tag);

    // Frame passes, called by the engine in this order. An exception thrown by a hook is logged as
    // an error and the pass goes on with the next component.
    void startPending();  // Start on every active, enabled component that has not started
    void update();        // Update on every active, enabled component, in tree order
    void notifyPause(bool paused);
    void freeDestroyed();  // frees what was destroyed during the frame

    // Listeners told when an object or component is destroyed (the tween and routine schedulers
    // drop what belongs to it).
    using ObjectListener = std::function<void(GameObject&)>;
    using ComponentListener = std::function<void(Component&)>;
    void onObjectDestroyed(ObjectListener listener) { objectListeners_.push_back(std::move(listener)); }
    void onComponentDestroyed(ComponentListener listener) {
        componentListeners_.push_back(std::move(listener));
    }

  private:
    friend class GameObject;
    friend class Component;
    // Something may need Start: a component was added, enabled or its object activated.
    void markStartPending() { startPending_ = true; }
    void retire(std::unique_ptr<GameObject> object);
    void retire(std::unique_ptr<Component> component);
    void announceDestroyed(GameObject& object);
    void announceDestroyed(Component& component);

    std::unique_ptr<GameObject> root_;
    std::vector<std::unique_ptr<GameObject>> retiredObjects_;
    std::vector<std::unique_ptr<Component>> retiredComponents_;
    std::vector<ObjectListener> objectListeners_;
    std::vector<ComponentListener> componentListeners_;
    std::vector<Component*> scratch_;
    bool startPending_ = false;
};

}  // namespace engine
