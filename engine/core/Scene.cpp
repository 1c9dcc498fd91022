#include "engine/core/Scene.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {
// Collects the components to visit before calling any hook, so hooks may reshape the tree.
void collectActive(GameObject& object, std::vector<Component*>& out) {
    if (!object.activeInHierarchy()) return;
    for (auto& c : object.components())
        if (c->enabled() && !c->isDestroyed()) out.push_back(c.get());
    for (auto& child : object.children()) collectActive(*child, out);
}
// Runs one hook; an exception it throws is logged and the frame goes on with the next component.
template <class Hook>
void guarded(Component& component, const char* hookName, Hook&& hook) {
    try {
        hook();
    } catch (const std::exception& e) {
        Log::error(std::string(hookName) + " of a component on '" + component.gameObject().name() +
                   "' threw: " + e.what());
    } catch (...) {
        Log::error(std::string(hookName) + " of a component on '" + component.gameObject().name() +
                   "' threw an unknown exception");
    }
}
}  // namespace

Scene::Scene() : root_(std::make_unique<GameObject>(*this, "Scene")) {}

Scene::~Scene() {
    // Free children while the listeners' owners may still be alive; no listener runs here.
    objectListeners_.clear();
    componentListeners_.clear();
    root_.reset();
}

GameObject* Scene::findWithTag(std::string_view tag) {
    std::vector<GameObject*> stack{root_.get()};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        if (o->tag() == tag) return o;
        for (auto it = o->children().rbegin(); it != o->children().rend(); ++it) stack.push_back(it->get());
    }
    return nullptr;
}

void Scene::startPending() {
    // Skips the walk on frames where nothing became startable (most frames of a settled screen).
    if (!startPending_) return;
    startPending_ = false;
    scratch_.clear();
    collectActive(*root_, scratch_);
    for (Component* c : scratch_)
        if (c->isActiveAndEnabled()) guarded(*c, "Start", [c] { c->runStart(); });
}

void Scene::update() {
    scratch_.clear();
    collectActive(*root_, scratch_);
    for (Component* c : scratch_)
        if (c->isActiveAndEnabled() && c->started_) guarded(*c, "Update", [c] { c->Update(); });
}

void Scene::notifyPause(bool paused) {
    // Its own list: a pause may be requested from inside Start or Update, while scratch_ is walked.
    std::vector<Component*> active;
    collectActive(*root_, active);
    for (Component* c : active)
        if (c->isActiveAndEnabled())
            guarded(*c, "OnApplicationPause", [c, paused] { c->OnApplicationPause(paused); });
}

void Scene::freeDestroyed() {
    // Freeing may not create more retirees, but swap first so it is safe if it ever does.
    auto objects = std::move(retiredObjects_);
    auto components = std::move(retiredComponents_);
    retiredObjects_.clear();
    retiredComponents_.clear();
}

void Scene::retire(std::unique_ptr<GameObject> object) {
    if (object) retiredObjects_.push_back(std::move(object));
}

void Scene::retire(std::unique_ptr<Component> component) {
    if (component) retiredComponents_.push_back(std::move(component));
}

void Scene::announceDestroyed(GameObject& object) {
    for (auto& l : objectListeners_) l(object);
}

void Scene::announceDestroyed(Component& component) {
    for (auto& l : componentListeners_) l(component);
}

}  // namespace engine
