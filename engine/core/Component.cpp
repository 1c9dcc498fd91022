/*
 * Turns changes of state into the lifecycle hooks, guarded by flags so that a repeated call does
 * not fire a hook twice. Each flag changes before its hook runs, which also stops a hook from
 * re-entering itself.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (enabled && owner_) owner_->scene().markStartPending();
    if (!owner_ || !owner_->activeInHierarchy()) return;
    if (enabled) {
        runAwake();
        runEnable();
    } else {
        runDisable();
    }
}

bool Component::isActiveAndEnabled() const {
    return !destroyed_ && enabled_ && owner_ && owner_->activeInHierarchy();
}

void Component::keepConnection(Connection connection) {
    // A destroyed component takes no new subscriptions: nothing would end them before the free.
    if (destroyed_) return;
    connections_.push_back(std::move(connection));
}

void Component::runAwake() {
    if (awoken_ || destroyed_) return;
    awoken_ = true;
    Awake();
}

void Component::runEnable() {
    // enabled_ is checked again because Awake may have switched the component off.
    if (enableNotified_ || destroyed_ || !enabled_) return;
    enableNotified_ = true;
    OnEnable();
}

void Component::runDisable() {
    if (!enableNotified_) return;
    enableNotified_ = false;
    OnDisable();
}

void Component::runStart() {
    if (started_ || destroyed_) return;
    started_ = true;
    Start();
}

void Component::runDestroy() {
    if (destroyed_) return;
    runDisable();
    destroyed_ = true;
    // Subscriptions end before OnDestroying and OnDestroy run, but OnDisable above still has them.
    connections_.clear();
    OnDestroying();
    if (awoken_) OnDestroy();
}

}  // namespace engine
