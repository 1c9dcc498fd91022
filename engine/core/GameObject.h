#pragma once
// A node of the scene: a name, a parent and children, a local transform (position, scale and a
// rotation about z in degrees), an active flag and a list of components. Objects own their
// children and components; destroying an object detaches it at once and frees it at the end of
// the frame, so pointers held during the current frame stay valid.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Scene;

// 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 applyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Affine2 inverse() const;
    static Affine2 fromTRS(Vec3 position, float rotationDeg, Vec3 scale);
};

class GameObject {
  public:
    GameObject(Scene& scene, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    Scene& scene() const { return *scene_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }

    // Hierarchy.
    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    size_t childCount() const { return children_.size(); }
    GameObject& child(size_t index) const { return *children_.at(index); }
    // A child of a destroyed object is destroyed too (freed with it; its components never awake).
    GameObject& createChild(std::string name);
    // Moves this object under newParent (appended last). keepWorldPosition keeps where it is drawn.
    // Refused (with a warning) when either is destroyed; ignored when it would make a cycle.
    void setParent(GameObject& newParent, bool keepWorldPosition = false);
    size_t siblingIndex() const;
    bool isChildOf(const GameObject& ancestor) const;
    // First object with that name in this subtree, depth first, itself and inactive objects included.
    GameObject* find(std::string_view name);
    // Finds by a "/"-separated path of child names below this object, e.g. "Panel/OkButton".
    GameObject* findPath(std::string_view path);
    // Destroys every current child (deferred free, immediate detach); children that their OnDestroy
    // hooks create meanwhile are kept.
    void destroyChildren();
    // Destroys this object with its subtree. The root object cannot be destroyed.
    void destroy();
    bool isDestroyed() const { return destroyed_; }

    // Activity.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    // Local transform.
    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p) { localPosition_ = p; }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) { localScale_ = s; }
    float localRotation() const { return localRotationDeg_; }
    void setLocalRotation(float degrees) { localRotationDeg_ = degrees; }

    // World transform (the parent chain composed with the local transform).
    Affine2 localToWorld() const;
    Vec3 worldPosition() const;
    void setWorldPosition(Vec3 p);
    Vec3 lossyScale() const;

    // Components.
    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        attach(std::move(owned));
        return ref;
    }
    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroyed()) return t;
        return nullptr;
    }
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = getComponent<T>()) return t;
        for (auto& ch : children_)
            if (auto* t = ch->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroyed()) out.push_back(t);
        for (auto& ch : children_) ch->getComponentsInChildren<T>(out, includeInactive);
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        getComponentsInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* getComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (auto* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Destroys one component of this object (deferred free).
    void destroyComponent(Component& component);

  private:
    friend class Scene;
    friend class Component;
    void attach(std::unique_ptr<Component> component);
    void updateActiveInHierarchy(bool parentActive);
    void markDestroyed();
    std::unique_ptr<GameObject> detachChild(GameObject& child);

    Scene* scene_;
    std::string name_;
    std::string tag_;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec3 localPosition_{};
    Vec3 localScale_{1, 1, 1};
    float localRotationDeg_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
};

}  // namespace engine
