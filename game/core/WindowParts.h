#pragma once
// Building blocks the window builders of the message box, title, intro, loading and language screens
// share: sprites, labels, art buttons, a click-blocking backdrop and the small per-language captions
// of those screens.
#include <array>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/RenderBackend.h"
#include "engine/ui/ScreenAnchor.h"

namespace engine {
class GameObject;
class Widget;
class Label;
class Sprite;
class SolidRect;
}  // namespace engine

// One short text in the six languages, in language index order.
using Caption = std::array<std::string_view, 6>;

class WindowParts {
  public:
    // The art of a button: "button_gold" (primary) or "button_violet" (secondary).
    enum class ButtonStyle { Primary, Secondary };

    // A sprite on a child object `name` of its parent, e.g.
    //     AddSprite(panel, {.name = "Logo", .sprite = "title_logo", .size = {560, 250}, .depth = 1});
    struct SpriteOptions {
        std::string name{};
        std::string sprite{};
        engine::Vec2 size{};
        engine::Vec3 position{};
        int depth = 0;
    };
    // A label on a child object `name`; a height of 0 makes the label 1.6 font sizes high.
    struct LabelOptions {
        std::string name{};
        std::string text{};
        float fontSize = 24;
        engine::Vec3 position{};
        int depth = 0;
        engine::Vec2 size{560, 0};
    };
    struct ButtonOptions {
        std::string name{};
        ButtonStyle style = ButtonStyle::Primary;
        engine::Vec2 size{};
        engine::Vec3 position{};
        int depth = 0;
    };

    static engine::Sprite& AddSprite(engine::GameObject& parent, SpriteOptions options);
    // The same as AddSprite, drawn as a nine-slice (the sprite's border stays unscaled).
    static engine::Sprite& AddSlicedSprite(engine::GameObject& parent, SpriteOptions options);
    static engine::Label& AddLabel(engine::GameObject& parent, LabelOptions options);
    // A 9-slice art button with a centred caption label (child "Caption"), a Button and press scaling.
    static engine::GameObject& AddButton(engine::GameObject& parent, ButtonOptions options);
    // The caption label of a button made by AddButton, also once IDManager has renamed it (null for
    // other objects).
    static engine::Label* CaptionOf(engine::GameObject& button);
    // A dimming layer larger than any letterboxed screen that swallows every tap below it: an object
    // "Backdrop" with a panel of the given depth (whose alpha fades the layer) holding the shade.
    static engine::GameObject& AddBlockingBackdrop(engine::GameObject& parent, float opacity, int panelDepth);

    // Keeps the object at its distance from an edge of the screen's safe area (the top strip at the
    // top of a tall phone, the menu bar at its bottom); see engine::ScreenAnchor.
    static void AnchorTo(engine::GameObject& object, engine::ScreenAnchor::Edge edge);
    // Grows a background so it covers the whole window at every shape; see engine::ScreenCover.
    static void CoverScreen(engine::Widget& background);
    // Widens a band to the window's sides at every shape, keeping its height.
    static void SpanScreenWidth(engine::Widget& band);

    // The caption in the given language (English for an index out of range).
    static std::string Text(const Caption& caption, int languageIndex);
    // The caption in the profile's current language.
    static std::string Text(const Caption& caption);
    // The font face whose glyph forms suit a language: Korean, English and Spanish use the Korean face.
    static engine::FontFace FaceForLanguage(int languageIndex);
};
