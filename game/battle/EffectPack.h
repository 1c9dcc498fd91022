#pragma once
// A set of named visual effects: the direct child objects of this component's object, each found
// by its object name. Re-triggering an effect switches it off and on, which restarts it.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

class EffectPack : public engine::Component {
  public:
    // The volume of sounds under an effect pack. Our effects carry no sound sources of their own
    // (combat sounds play through SFXManager), so there is nothing to set it on yet.
    static constexpr float kEffectVolume = 0.6f;

    // The effects, collected from the direct children when the component wakes (and again by
    // CollectEffects when children were added later).
    std::vector<engine::GameObject*> m_EffectList;

    void CollectEffects();
    // Re-triggers the first effect of that name; an empty or unknown name does nothing.
    void PlayEffect(std::string_view name);
    // Switches an effect object off and on (restarting it); a null object is ignored.
    static void Retrigger(engine::GameObject* effect);

  protected:
    void Awake() override;
};
