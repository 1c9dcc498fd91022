#pragma once
// The shared look of the result windows: a panel over a dimmed backdrop holding a card with a ribbon
// title, and the big art buttons below it.
#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine
class PanelShowManager_Up;

class ResultWindowParts {
  public:
    // Creates "Panel" (depth panelDepth) under root with a backdrop of the given opacity and a card of
    // the size at the height; returns the card object.
    static engine::GameObject& AddCardPanel(engine::GameObject& root, int panelDepth, float backdropOpacity,
                                            engine::Vec2 cardSize, float cardY, engine::GameObject*& panel);
    // A ribbon across the card's top edge with the numbered caption.
    static engine::Label& AddRibbon(engine::GameObject& card, const std::string& ribbonSprite, int captionId,
                                    float y, float width);
    // A primary or secondary art button with a numbered caption calling onClick.
    static engine::GameObject& AddCaptionButton(engine::GameObject& parent, const std::string& name,
                                                bool primary, int captionId, engine::Vec2 size,
                                                engine::Vec3 position, std::function<void()> onClick);
    // Shows or hides a result window's panel: slid from above when it has the animator, else switched.
    static void SlidePanel(PanelShowManager_Up* slider, engine::GameObject* panel, bool show);
};
