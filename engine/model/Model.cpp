/*
 * Builds child objects from a model definition and writes the animator's poses, the tint and the
 * alpha onto them. ensureBuilt does the building once, on the first call from instantiate, Awake
 * or play; after that, Update advances the animator and applyPoses copies the result to joints and
 * sprites. parts_, poses_ and the definition's parts share one index. The built objects carry
 * links, through which forgetBuiltObject clears the pointers kept here when such an object is
 * destroyed first.
 */
#include "engine/model/Model.h"

#include <cmath>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/model/ModelLoader.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace engine {

namespace {
constexpr Color kPlaceholderColor{1, 0, 1, 1};
constexpr float kPlaceholderSize = 100;

// "pets/cat" gives "cat"; an empty path or one ending in a slash gives "model", so the object is
// never nameless.
std::string lastSegment(std::string_view path) {
    size_t slash = path.find_last_of('/');
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    return name.empty() ? std::string("model") : std::string(name);
}
}  // namespace

// A null definition becomes a placeholder, which lets the other methods use definition_ without a
// check. The animator is built from the member because the parameter has been moved from, so
// definition_ must stay declared before animator_.
Model::Model(std::shared_ptr<const ModelDefinition> definition)
    : definition_(definition ? std::move(definition) : ModelLoader::placeholder("(none)")),
      animator_(definition_) {}

Model& Model::instantiate(GameObject& parent, std::string_view path) {
    GameObject& object = parent.createChild(lastSegment(path));
    object.setLocalPosition({0, 0, 0});
    object.setLocalRotation(0);
    object.setLocalScale({1, 1, 1});
    auto definition = ModelLoader::load(Engine::current().resources(), path);
    Model& model = object.addComponent<Model>(std::move(definition));
    model.ensureBuilt();
    return model;
}

void Model::Awake() {
    ensureBuilt();
}

void Model::Update() {
    if (!Engine::hasCurrent()) return;
    animator_.advance(Engine::current().time().deltaTime);
    applyPoses();
}

void Model::OnDestroy() {
    // Links are detached before anything is destroyed, because forgetBuiltObject changes links_
    // and parts_, which the loops here are walking.
    for (ModelPartLink* l : links_) l->detach();
    links_.clear();
    if (!gameObject().isDestroyed()) {
        // Only joints without a parent part need destroying here; nested joints and the sprite
        // objects sit below them in the tree.
        for (size_t i = 0; i < parts_.size(); ++i)
            if (parts_[i].joint && definition_->parts[i].parent < 0) parts_[i].joint->destroy();
        if (placeholderRect_) placeholderRect_->gameObject().destroy();
    }
    parts_.clear();
    placeholderRect_ = placeholderMark_ = nullptr;
}

void Model::link(GameObject& object, ModelPartLink::Kind kind, size_t part) {
    links_.push_back(&object.addComponent<ModelPartLink>(*this, kind, part));
}

void Model::forgetBuiltObject(ModelPartLink& link) {
    std::erase(links_, &link);
    size_t part = link.part();
    switch (link.kind()) {
        case ModelPartLink::Kind::Joint:
            // The whole view is cleared, sprite included, because the sprite's object is a child
            // of the joint.
            if (part < parts_.size()) parts_[part] = PartView{};
            break;
        case ModelPartLink::Kind::Sprite:
            if (part < parts_.size()) parts_[part].sprite = nullptr;
            break;
        case ModelPartLink::Kind::Placeholder:
            // Losing either object clears both pointers: applyPoses and applyDepths test only the
            // square before they use the mark as well.
            placeholderRect_ = placeholderMark_ = nullptr;
            break;
    }
}

bool Model::play(std::string_view stateName, float normalizedTime) {
    ensureBuilt();
    bool started = animator_.play(stateName, normalizedTime);
    applyPoses();
    return started;
}

void Model::ensureBuilt() {
    if (built_) return;
    // Must be set before applyPoses below, which does nothing while the flag is false. It is not
    // cleared again, so a model is built only once.
    built_ = true;
    if (definition_->placeholder)
        buildPlaceholder();
    else
        buildParts();
    applyDepths();
    applyPoses();
}

void Model::buildParts() {
    parts_.resize(definition_->parts.size());
    for (size_t i = 0; i < definition_->parts.size(); ++i) {
        const PartDefinition& def = definition_->parts[i];
        // Relies on parents coming before their children in the definition: a part with parent 0
        // finds joint 0 already made. A negative parent hangs the joint on the model's own object.
        GameObject* parentJoint = def.parent < 0 ? nullptr : parts_[static_cast<size_t>(def.parent)].joint;
        GameObject& parent = parentJoint ? *parentJoint : gameObject();
        GameObject& joint = parent.createChild(def.name);
        parts_[i].joint = &joint;
        link(joint, ModelPartLink::Kind::Joint, i);
        // A part without a sprite still gets its joint, so other parts can hang from it.
        if (def.sprite.empty()) continue;
        GameObject& spriteObject = joint.createChild(def.name + "_sprite");
        link(spriteObject, ModelPartLink::Kind::Sprite, i);
        Sprite& sprite = spriteObject.addComponent<Sprite>();
        sprite.setSpriteName(def.sprite);
        sprite.setSize(def.size);
        sprite.setPivot(def.pivot);
        sprite.setFlipX(def.flipX);
        parts_[i].sprite = &sprite;
    }
}

void Model::buildPlaceholder() {
    GameObject& object = gameObject().createChild("placeholder");
    link(object, ModelPartLink::Kind::Placeholder, 0);
    auto& rect = object.addComponent<SolidRect>();
    rect.setSize({kPlaceholderSize, kPlaceholderSize});
    rect.setColor(kPlaceholderColor);
    placeholderRect_ = &rect;
    GameObject& markObject = object.createChild("mark");
    link(markObject, ModelPartLink::Kind::Placeholder, 0);
    auto& mark = markObject.addComponent<Label>();
    mark.setText("?");
    mark.setFontSize(kPlaceholderSize * 0.6f);
    mark.setSize({kPlaceholderSize, kPlaceholderSize});
    placeholderMark_ = &mark;
}

void Model::applyPoses() {
    if (!built_) return;
    if (placeholderRect_) {
        placeholderRect_->setColor(kPlaceholderColor * tint_.withAlpha(tint_.a * alpha_));
        placeholderMark_->setAlpha(alpha_);
    }
    animator_.samplePoses(poses_);
    // parts_ stays empty for a placeholder, so the loop does nothing there.
    for (size_t i = 0; i < parts_.size() && i < poses_.size(); ++i) {
        const PartPose& pose = poses_[i];
        if (!parts_[i].joint) continue;
        GameObject& joint = *parts_[i].joint;
        // Position, rotation and scale are overwritten on every call, so changes made to a joint
        // from outside last only until the next Update.
        joint.setLocalPosition({pose[Channel::X], pose[Channel::Y], 0});
        joint.setLocalRotation(pose[Channel::Rot]);
        joint.setLocalScale({pose[Channel::ScaleX], pose[Channel::ScaleY], 1});
        if (Sprite* sprite = parts_[i].sprite) {
            Color c = definition_->parts[i].color * tint_;
            // With c.a at 0.8, a pose alpha of 0.5 and a model alpha of 0.5, the sprite gets 0.2.
            // fmax turns a negative or NaN pose alpha into 0.
            sprite->setColor(c.withAlpha(c.a * std::fmax(0.f, pose[Channel::Alpha]) * alpha_));
        }
    }
}

void Model::applyDepths() {
    // A sorting order of 10 puts a part of depth 3 at 13, so the order of parts within the model
    // is kept.
    for (size_t i = 0; i < parts_.size(); ++i)
        if (parts_[i].sprite) parts_[i].sprite->setDepth(sortingOrder_ + definition_->parts[i].depth);
    if (placeholderRect_) {
        placeholderRect_->setDepth(sortingOrder_);
        placeholderMark_->setDepth(sortingOrder_ + 1);
    }
}

void Model::setSortingOrder(int order) {
    sortingOrder_ = order;
    applyDepths();
}

void Model::setAlpha(float alpha) {
    // NaN or infinity shows the model fully opaque; finite values are not clamped.
    alpha_ = std::isfinite(alpha) ? alpha : 1.f;
    applyPoses();
}

void Model::setTint(Color tint) {
    tint_ = tint;
    applyPoses();
}

// Also null before the parts are built and after the joint has been destroyed.
GameObject* Model::partObject(std::string_view partName) const {
    int index = definition_->findPart(partName);
    return index < 0 || static_cast<size_t>(index) >= parts_.size()
               ? nullptr
               : parts_[static_cast<size_t>(index)].joint;
}

Sprite* Model::partSprite(std::string_view partName) const {
    int index = definition_->findPart(partName);
    return index < 0 || static_cast<size_t>(index) >= parts_.size()
               ? nullptr
               : parts_[static_cast<size_t>(index)].sprite;
}

}  // namespace engine
