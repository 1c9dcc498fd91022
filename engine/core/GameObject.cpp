/*
 * Keeps the tree of game objects: a parent owns its children and components, and activity,
 * destruction and transforms are worked out along that tree. A change of active state or parent
 * goes through updateActiveInHierarchy(), which fires component hooks down the subtree. Destroying
 * marks the subtree and runs its hooks, then hands the object to the scene. Hooks may change the
 * tree in the middle of a walk, so the walks that fire them use snapshots or indices.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

// a, b is the image of the x axis and c, d that of the y axis: a turn of 90 degrees with scale (2,
// 1) gives a = 0, b = 2, c = -1, d = 0. The z parts play no role.
Affine2 Affine2::fromTRS(Vec3 position, float rotationDeg, Vec3 scale) {
    float rad = rotationDeg * std::numbers::pi_v<float> / 180.f;
    float cs = std::cos(rad), sn = std::sin(rad);
    return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, position.x, position.y};
}

Affine2 Affine2::inverse() const {
    float det = a * d - b * c;
    // A scale of 0 on either axis makes the determinant 0; a default Affine2 is returned instead
    // of dividing by it.
    if (std::fabs(det) < 1e-12f) return {};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject& GameObject::createChild(std::string name) {
    auto owned = std::make_unique<GameObject>(*scene_, std::move(name));
    GameObject& ref = *owned;
    ref.parent_ = this;
    ref.activeInHierarchy_ = activeInHierarchy_;
    // Below a destroyed object the child is born destroyed: it is freed with its parent, so nothing
    // on it may wake up, start routines or take tweens.
    ref.destroyed_ = destroyed_;
    children_.push_back(std::move(owned));
    return ref;
}

// Passes ownership to the caller and runs no component hooks; a result that is dropped frees the
// child at once.
std::unique_ptr<GameObject> GameObject::detachChild(GameObject& child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](auto& c) { return c.get() == &child; });
    if (it == children_.end()) return nullptr;
    auto owned = std::move(*it);
    children_.erase(it);
    owned->parent_ = nullptr;
    return owned;
}

void GameObject::setParent(GameObject& newParent, bool keepWorldPosition) {
    // Moving below itself or a descendant would make a cycle of owners, and the root has no owner
    // to be taken from.
    if (&newParent == parent_ || &newParent == this || newParent.isChildOf(*this) || !parent_) return;
    if (newParent.destroyed_ || destroyed_) {
        Log::warning("setParent ignored: '" + name_ + "' or its new parent is destroyed");
        return;
    }
    // Read before the parent changes. Only position can be kept: local rotation and scale now
    // apply under the new parent.
    Vec3 world = worldPosition();
    auto owned = parent_->detachChild(*this);
    parent_ = &newParent;
    newParent.children_.push_back(std::move(owned));
    if (keepWorldPosition) setWorldPosition(world);
    // Last, so hooks see the new parent and the final position.
    updateActiveInHierarchy(newParent.activeInHierarchy_);
}

size_t GameObject::siblingIndex() const {
    if (!parent_) return 0;
    auto& siblings = parent_->children_;
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return i;
    return 0;
}

bool GameObject::isChildOf(const GameObject& ancestor) const {
    for (const GameObject* o = parent_; o; o = o->parent_)
        if (o == &ancestor) return true;
    return false;
}

// Depth first, with this object tested before its children; inactive objects are found too.
GameObject* GameObject::find(std::string_view name) {
    if (name_ == name) return this;
    for (auto& c : children_)
        if (auto* hit = c->find(name)) return hit;
    return nullptr;
}

// Each part names a direct child, and the first match wins without backtracking. "hud/score" takes
// "hud", then "score" below it; an empty path returns this object.
GameObject* GameObject::findPath(std::string_view path) {
    GameObject* current = this;
    while (current && !path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        GameObject* next = nullptr;
        for (auto& c : current->children_)
            if (c->name_ == part) {
                next = c.get();
                break;
            }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return current;
}

void GameObject::destroyChildren() {
    // The children of the moment: one that OnDestroy hooks add meanwhile stays (and cannot loop us).
    std::vector<GameObject*> children;
    for (auto& c : children_) children.push_back(c.get());
    // Last child first. One that an earlier hook moved or destroyed no longer has this parent and
    // is skipped.
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if ((*it)->parent_ == this) (*it)->destroy();
}

void GameObject::destroy() {
    if (destroyed_) return;
    if (!parent_) {
        Log::error("the scene root cannot be destroyed");
        return;
    }
    // Hooks run while the object is still attached, so they can reach its parent.
    markDestroyed();
    scene_->retire(parent_->detachChild(*this));
}

void GameObject::markDestroyed() {
    destroyed_ = true;
    // Index loops: OnDisable and OnDestroy may add components or children while we walk.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->markDestroyed();
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->runDestroy();
    for (size_t i = 0; i < components_.size(); ++i) scene_->announceDestroyed(*components_[i]);
    scene_->announceDestroyed(*this);
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    updateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::updateActiveInHierarchy(bool parentActive) {
    bool now = parentActive && activeSelf_;
    // An unchanged result ends the walk, as nothing below is affected: a child switched off by
    // itself keeps its subtree inactive when the parent wakes.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    if (now) scene_->markStartPending();
    // Walk snapshots: a hook may add, destroy or reparent components and children while we walk.
    // Each step reads the current state, so a hook that flips activity again wins.
    std::vector<Component*> components;
    components.reserve(components_.size());
    for (auto& c : components_) components.push_back(c.get());
    for (Component* c : components) {
        if (c->owner_ != this || c->isDestroyed() || !c->enabled()) continue;
        if (activeInHierarchy_) {
            c->runAwake();
            c->runEnable();
        } else {
            c->runDisable();
        }
    }
    std::vector<GameObject*> children;
    children.reserve(children_.size());
    for (auto& ch : children_) children.push_back(ch.get());
    for (GameObject* ch : children)
        if (ch->parent_ == this && !ch->destroyed_) ch->updateActiveInHierarchy(activeInHierarchy_);
}

Affine2 GameObject::localToWorld() const {
    Affine2 local = Affine2::fromTRS(localPosition_, localRotationDeg_, localScale_);
    // The local transform applies first, then the parent's. Nothing is cached, so the cost grows
    // with depth.
    return parent_ ? parent_->localToWorld() * local : local;
}

Vec3 GameObject::worldPosition() const {
    if (!parent_) return localPosition_;
    Vec2 p = parent_->localToWorld().apply({localPosition_.x, localPosition_.y});
    return {p.x, p.y, localPosition_.z};
}

void GameObject::setWorldPosition(Vec3 p) {
    if (!parent_) {
        localPosition_ = p;
        return;
    }
    // Undoes the parent's transform: under an unrotated parent at (10, 0) with scale 2, world (14,
    // 6) becomes local (2, 3).
    Vec2 local = parent_->localToWorld().inverse().apply({p.x, p.y});
    localPosition_ = {local.x, local.y, p.z};
}

Vec3 GameObject::lossyScale() const {
    Vec3 s = localScale_;
    for (const GameObject* o = parent_; o; o = o->parent_) s = s * o->localScale_;
    return s;
}

void GameObject::attach(std::unique_ptr<Component> component) {
    Component& ref = *component;
    ref.owner_ = this;
    components_.push_back(std::move(component));
    scene_->markStartPending();
    if (destroyed_) {
        ref.destroyed_ = true;  // freed with the object; never awakes
        return;
    }
    // The component is already stored with its owner set, so its hooks can use gameObject().
    if (activeInHierarchy_) {
        ref.runAwake();
        ref.runEnable();
    }
}

void GameObject::destroyComponent(Component& component) {
    auto it =
        std::find_if(components_.begin(), components_.end(), [&](auto& c) { return c.get() == &component; });
    if (it == components_.end()) return;
    component.runDestroy();
    scene_->announceDestroyed(component);
    auto owned = std::move(*it);
    components_.erase(it);
    scene_->retire(std::move(owned));
}

}  // namespace engine
