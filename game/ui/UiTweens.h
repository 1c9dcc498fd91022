#pragma once
// Small helpers the show/hide animators and controls share.
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace game::ui {

// Sets the opacity of the object's panel or widget; does nothing for a null object or one without.
void setAlphaOf(engine::GameObject* object, float alpha);

// Deactivates the panel `seconds` from now, whether or not its move has ended, even while it is
// inactive in the hierarchy. It is one of the panel's tweens, so cancelAll(panel) withdraws it.
void deactivateLater(engine::GameObject& panel, float seconds);

constexpr engine::Vec3 uniformScale(float s) {
    return {s, s, s};
}

// Whether a pointer set up with the scene still names a live object.
bool isLive(const engine::GameObject* object);

}  // namespace game::ui
