#pragma once
// Small building blocks of the weapon and item screens: effect objects that replay each time they
// are switched on, and a caption with its value on one plate.
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

class WeaponParts {
  public:
    struct EffectOptions {
        std::string name;
        std::string sprite;
        engine::Vec2 size{};
        engine::Vec3 position{};
        int depth = 0;
        bool pulse = false;  // a steady pulse while on, instead of one burst
        float seconds = 0.5f;
        float startScale = 0.6f;
        float endScale = 1.3f;
    };
    // An effect object (hidden) under parent.
    static engine::GameObject& AddEffect(engine::GameObject& parent, const EffectOptions& options);
    // Plays an effect again from its start: hidden, then shown.
    static void Restart(engine::GameObject* effect);

    struct ValueOptions {
        std::string name;
        int captionId = 0;
        engine::Vec3 position{};
        float width = 260;
        float fontSize = 26;
        int depth = 2;
    };
    // A plate with the caption on its left half and the returned value label on its right half.
    static engine::Label& AddValueRow(engine::GameObject& parent, const ValueOptions& options);
};
