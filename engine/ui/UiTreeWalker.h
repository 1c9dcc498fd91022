#pragma once
// Walks the active subtree of a UI root once, composing world transforms on the way down and
// carrying the alpha, nearest panel depth and nested clip of the panels above. It collects the
// widgets to draw and, for input, the pointer targets. Vectors are kept between frames.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

class Component;
class Widget;
class ScrollView;
class Slider;
class Label;

struct UiDrawItem {
    Widget* widget;
    Affine2 transform;
    float alpha;
    std::optional<Rect> clip;
    int panelDepth;
    int depth;
    uint32_t order;
};

struct UiTarget {
    Component* component;
    uint32_t kind;  // a single UiKind bit
    Affine2 transform;
    Rect hitRect;  // local space
    std::optional<Rect> clip;
    int panelDepth;
    int depth;
    uint32_t order;
    ScrollView* scrollView;  // nearest scroll view on or above the target's object
    Slider* slider;          // nearest draggable slider on or above it
    bool contains(Vec2 canvasPoint) const;
};

class UiTreeWalker {
  public:
    enum class Mode { Draw, Input };
    // Collects from `root` (itself included). In Draw mode, subtrees whose alpha is zero and
    // widgets entirely outside their clip are skipped; Input mode keeps them (a transparent
    // blocker still blocks) but drops targets outside their clip.
    void collect(GameObject& root, Mode mode, const std::optional<FontFace>& face);
    // Sorts the draw items by panel depth, then widget depth, then tree order.
    void sortDrawItems();
    // Sorts targets the same way; the last one is on top.
    void sortTargets();

    std::vector<UiDrawItem>& drawItems() { return drawItems_; }
    std::vector<UiTarget>& targets() { return targets_; }

  private:
    struct State {
        Affine2 transform;
        float alpha;
        int panelDepth;
        std::optional<Rect> clip;
        ScrollView* scrollView;
        Slider* slider;
    };
    void walk(GameObject& object, const Affine2& parentTransform, State state);
    void addTargets(GameObject& object, const State& state, Widget* hitWidget);
    void addWidget(Widget* widget, const State& state, float inheritedAlpha, uint32_t order);

    Mode mode_ = Mode::Draw;
    std::optional<FontFace> face_;
    uint32_t order_ = 0;
    std::vector<UiDrawItem> drawItems_;
    std::vector<UiTarget> targets_;
};

}  // namespace engine
