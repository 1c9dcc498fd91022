#pragma once
// Building blocks the growth screens share: a card with its title plate and close button, a gauge
// (frame and a fill growing from its left edge), a button with a numbered caption, and a visual effect
// object that restarts when switched on.
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "game/battle/EffectFlash.h"
#include "game/core/WindowParts.h"

namespace engine {
class GameObject;
class Label;
class Slider;
class Sprite;
}  // namespace engine

class GrowthParts {
  public:
    struct CardOptions {
        engine::Vec2 size{600, 960};
        engine::Vec3 position{};
        int panelDepth = 0;
        int titleId = 0;                  // numbered text of the title; 0 for none
        std::function<void()> onClose{};  // no close button when empty
    };
    // A card: "Card" with its own panel above panelDepth, a frame, a title plate and a close button.
    static engine::GameObject& AddCard(engine::GameObject& parent, CardOptions options);

    struct GaugeOptions {
        std::string name{};
        engine::Vec2 size{};  // of the fill; the frame is 8 units larger
        engine::Vec3 position{};
        engine::Color color = engine::Color::rgb255(242, 201, 76);
        int depth = 0;
        // Art of its own: a frame drawn 14 units larger and a fill cut by its fill amount (no back).
        std::string frameSprite{};
        std::string fillSprite{};
    };
    // A gauge at value 0 (frame, a dark back, the fill).
    static engine::Slider& AddGauge(engine::GameObject& parent, GaugeOptions options);

    // A button made by WindowParts::AddButton whose caption is numbered text captionId.
    static engine::GameObject& AddCaptionButton(engine::GameObject& parent,
                                                WindowParts::ButtonOptions options, int captionId);

    struct EffectOptions {
        std::string name{};
        std::string sprite{};
        engine::Vec2 size{};
        engine::Vec3 position{};
        int depth = 0;
        EffectFlash::Style style = EffectFlash::Style::Burst;
        float duration = 0.6f;
        float startScale = 0.6f;
        float endScale = 1.2f;
    };
    // An effect object (hidden): each time it is switched on it plays once (burst) or pulses while on.
    static engine::GameObject& AddEffect(engine::GameObject& parent, EffectOptions options);
    // Restarts an effect: off, then on. A null object is ignored.
    static void Restart(engine::GameObject* effect);
    static void Hide(engine::GameObject* effect);

    // A label with the growth screens' look: bold, light, with a dark shadow.
    static engine::Label& AddValueLabel(engine::GameObject& parent, WindowParts::LabelOptions options);
    // The fraction part / whole for a gauge: 0 when whole is not above 0, at most 1.
    static float Fraction(double part, double whole);
};
