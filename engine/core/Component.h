#pragma once
// Base of every behaviour attached to a game object. The scene calls the lifecycle hooks:
//   Awake      once, when the component first exists on an active object;
//   OnEnable   each time it becomes active and enabled (after Awake);
//   Start      once, at the start of the first frame in which it is active, before any Update;
//   Update     every frame while its object is active in the hierarchy and it is enabled;
//   OnDisable  each time it stops being active and enabled;
//   OnApplicationPause(true/false) when the app is paused or resumed (active objects only);
//   OnDestroy  once, when it or its object is destroyed (only if it woke).
//   OnDestroying once, when it or its object is destroyed, also if it never woke; before OnDestroy.
//              For bookkeeping that must not wait for the free at the end of the frame, such as
//              forgetting the references others hold to the component.
#include <string>
#include <vector>

#include "engine/core/Connection.h"

namespace engine {

class GameObject;
class Scene;

class Component {
  public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject& gameObject() const { return *owner_; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Active in the hierarchy, enabled and not destroyed: the state in which Update runs.
    bool isActiveAndEnabled() const;
    bool isDestroyed() const { return destroyed_; }
    // Keeps a subscription (Signal::subscribe) until this component is destroyed.
    void keepConnection(Connection connection);

  protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnDestroy() {}
    virtual void OnDestroying() {}

  private:
    friend class GameObject;
    friend class Scene;
    void runAwake();
    void runEnable();
    void runDisable();
    void runStart();
    void runDestroy();

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableNotified_ = false;
    bool destroyed_ = false;
    std::vector<Connection> connections_;
};

}  // namespace engine
