#pragma once
// A character, pet, monster or boss drawn from a model file: one child object per part (a joint
// that carries the part's transform, with the part's Sprite on a child of it so alphas of nested
// parts do not compound) and an Animator that moves the joints every frame.
//
// The model's own alpha and tint multiply every part, so alpha tweens on the model object fade the
// whole figure. A missing or unusable file shows a magenta square with a "?" instead.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AlphaHolder.h"
#include "engine/core/Component.h"
#include "engine/model/Animator.h"
#include "engine/model/ModelDefinition.h"
#include "engine/model/ModelPartLink.h"

namespace engine {

class GameObject;
class Sprite;
class Widget;

class Model : public Component, public AlphaHolder {
  public:
    explicit Model(std::shared_ptr<const ModelDefinition> definition);

    // Needs a current Engine (for its resources). Creates an object named after the path's last segment under
    // `parent`, at zero local position, no rotation and unit scale, with the model from
    // assets/models/<path>.json (or a placeholder), its parts built and its default state playing.
    static Model& instantiate(GameObject& parent, std::string_view path);

    const ModelDefinition& definition() const { return *definition_; }
    bool isPlaceholder() const { return definition_->placeholder; }
    Animator& animator() { return animator_; }

    // Animator shortcuts; play shows the first frame of the new state at once.
    bool play(std::string_view stateName, float normalizedTime = 0);
    void setFloat(std::string_view name, float value) { animator_.setFloat(name, value); }
    void setSpeed(float speed) { animator_.setSpeed(speed); }
    const std::string& currentState() const { return animator_.currentState(); }
    float normalizedTime() const { return animator_.normalizedTime(); }
    bool isPlaying() const { return animator_.isPlaying(); }

    // Added to every part's depth, to put the whole model in front of or behind other widgets.
    void setSortingOrder(int order);
    int sortingOrder() const { return sortingOrder_; }

    float alpha() const override { return alpha_; }
    void setAlpha(float alpha) override;
    Color tint() const { return tint_; }
    void setTint(Color tint);

    // The joint object of a part (null when the model has no such part).
    GameObject* partObject(std::string_view partName) const;
    // The sprite of a part (null for parts without a sprite).
    Sprite* partSprite(std::string_view partName) const;

    // Told by a ModelPartLink that an object this model built is being destroyed.
    void forgetBuiltObject(ModelPartLink& link);

  protected:
    void Awake() override;
    void Update() override;
    // Removing the component alone also removes the objects it built.
    void OnDestroy() override;

  private:
    struct PartView {
        GameObject* joint = nullptr;
        Sprite* sprite = nullptr;
    };
    void ensureBuilt();
    void buildParts();
    void buildPlaceholder();
    void applyPoses();
    void applyDepths();
    void link(GameObject& object, ModelPartLink::Kind kind, size_t part);

    std::shared_ptr<const ModelDefinition> definition_;
    Animator animator_;
    std::vector<PartView> parts_;
    std::vector<PartPose> poses_;
    Widget* placeholderRect_ = nullptr;
    Widget* placeholderMark_ = nullptr;
    std::vector<ModelPartLink*> links_;
    int sortingOrder_ = 0;
    float alpha_ = 1;
    Color tint_ = Color::white();
    bool built_ = false;
};

}  // namespace engine
