/*
 * Flattens a tree of game objects into a list of widgets to draw or a list of pointer targets.
 * collect empties both lists and starts the recursive walk, which passes State by value, so what
 * an object sets reaches its descendants but not its siblings. On each object a first pass over
 * the components updates the state, and only then are entries added from it, by addWidget or
 * addTargets depending on the mode. Sorting is a separate call, made after collecting.
 */
#include "engine/ui/UiTreeWalker.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiKinds.h"
#include "engine/ui/Widget.h"

namespace engine {

namespace {
constexpr float kInvisibleAlpha = 0.001f;

// All four corners are transformed because rotation can make any of them the outermost. A 2 by 2
// square centred on the origin and turned by 45 degrees gives a box about 2.83 wide and high.
Rect worldBounds(const Affine2& t, const Rect& r) {
    Vec2 corners[4] = {t.apply({r.x, r.y}), t.apply({r.x + r.w, r.y}), t.apply({r.x + r.w, r.y + r.h}),
                       t.apply({r.x, r.y + r.h})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vec2& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Touching edges count as overlapping, so a widget that only borders its clip is kept.
bool overlaps(const Rect& a, const Rect& b) {
    return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

// Order numbers grow on the way down the tree, so with equal depths a child sorts after its parent
// and ends up over it.
template <class Item>
void sortByDrawOrder(std::vector<Item>& items) {
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.panelDepth != b.panelDepth) return a.panelDepth < b.panelDepth;
        if (a.depth != b.depth) return a.depth < b.depth;
        return a.order < b.order;
    });
}
}  // namespace

bool UiTarget::contains(Vec2 canvasPoint) const {
    // The clip is already in canvas space and takes the point as it is; the hit rectangle is
    // local, so the point goes back through the inverse transform, which accounts for rotation and
    // scale.
    if (clip && !clip->contains(canvasPoint)) return false;
    return hitRect.contains(transform.inverse().apply(canvasPoint));
}

void UiTreeWalker::collect(GameObject& root, Mode mode, const std::optional<FontFace>& face) {
    mode_ = mode;
    face_ = face;
    order_ = 0;
    drawItems_.clear();
    targets_.clear();
    const GameObject* parent = root.parent();
    // The walk composes local transforms from the root downwards, so everything above the root has
    // to come in here.
    Affine2 parentTransform = parent ? parent->localToWorld() : Affine2{};
    walk(root, parentTransform, State{{}, 1.f, 0, std::nullopt, nullptr, nullptr});
}

void UiTreeWalker::walk(GameObject& object, const Affine2& parentTransform, State state) {
    if (!object.activeInHierarchy() || object.isDestroyed()) return;
    state.transform = parentTransform *
                      Affine2::fromTRS(object.localPosition(), object.localRotation(), object.localScale());
    Widget* firstWidget = nullptr;
    uint32_t kindsHere = 0;
    float panelAlpha = 1, widgetAlpha = 1;
    for (auto& owned : object.components()) {
        Component* c = owned.get();
        // Only destroyed components are skipped: a disabled panel or widget still contributes its
        // alpha, as it does in Widget::finalAlpha.
        if (c->isDestroyed()) continue;
        uint32_t kinds = UiKinds::of(*c);
        if (!kinds) continue;
        kindsHere |= kinds;
        if (kinds & kUiPanel) {
            auto* panel = static_cast<Panel*>(c);
            panelAlpha *= panel->alpha();
            state.panelDepth = panel->depth();
            if (const auto& clip = panel->clipRect()) {
                Rect local{clip->x + panel->clipOffset().x, clip->y + panel->clipOffset().y, clip->w,
                           clip->h};
                Rect world = worldBounds(state.transform, local);
                // A nested clip narrows the one above it: 0 to 100 met by 50 to 150 leaves 50 to
                // 100. A rotated clip counts as its bounding box.
                state.clip = state.clip ? state.clip->intersect(world) : world;
            }
        } else if (kinds & kUiWidget) {
            auto* widget = static_cast<Widget*>(c);
            widgetAlpha *= widget->alpha();
            // The first enabled widget lends its rectangle and depth to the input targets on the
            // same object.
            if (!firstWidget && widget->enabled()) firstWidget = widget;
            if ((kinds & kUiLabel) && face_) static_cast<Label*>(c)->setDefaultFace(*face_);
        }
        if ((kinds & kUiScrollView) && c->enabled()) state.scrollView = static_cast<ScrollView*>(c);
        if ((kinds & kUiSlider) && c->enabled() && static_cast<Slider*>(c)->draggable())
            state.slider = static_cast<Slider*>(c);
    }
    // The alpha without this object's widgets is kept apart, because a widget's own alpha must not
    // be applied twice; children inherit the full product.
    float inheritedAlpha = state.alpha * panelAlpha;
    state.alpha = inheritedAlpha * widgetAlpha;
    // Returning here drops the children too, since their alpha would be multiplied into this one.
    if (mode_ == Mode::Draw && state.alpha <= kInvisibleAlpha) return;
    uint32_t order = order_++;
    if (mode_ == Mode::Draw && (kindsHere & kUiWidget)) {
        for (auto& owned : object.components()) {
            Component* c = owned.get();
            if (!c->isDestroyed() && c->enabled() && (UiKinds::of(*c) & kUiWidget))
                addWidget(static_cast<Widget*>(c), state, inheritedAlpha, order);
        }
    }
    if (mode_ == Mode::Input) addTargets(object, state, firstWidget);
    for (auto& child : object.children()) walk(*child, state.transform, state);
}

void UiTreeWalker::addWidget(Widget* widget, const State& state, float inheritedAlpha, uint32_t order) {
    Vec2 size = widget->size();
    // The widget's colour carries its own alpha; the context carries everything else.
    float alpha = inheritedAlpha;
    // The other widgets on the object dim this one as well. With an inherited alpha of 0.5 and
    // widgets of 0.5 and 0.8, the first gets 0.5 * 0.8 = 0.4 here, and its own colour brings that
    // to 0.2.
    for (auto& owned : widget->gameObject().components())
        if (owned.get() != widget && !owned->isDestroyed() && (UiKinds::of(*owned) & kUiWidget))
            alpha *= static_cast<Widget*>(owned.get())->alpha();
    if (alpha * widget->alpha() <= kInvisibleAlpha) return;
    if (size.x == 0 || size.y == 0) return;
    if (state.clip && !overlaps(*state.clip, worldBounds(state.transform, widget->localRect()))) return;
    drawItems_.push_back(
        {widget, state.transform, alpha, state.clip, state.panelDepth, widget->depth(), order});
}

void UiTreeWalker::addTargets(GameObject& object, const State& state, Widget* hitWidget) {
    // walk has advanced order_ for this object and not yet entered its children, so one less is
    // this object's number.
    uint32_t order = order_ - 1;
    int depth = hitWidget ? hitWidget->depth() : 0;
    for (auto& owned : object.components()) {
        Component* c = owned.get();
        if (c->isDestroyed() || !c->enabled()) continue;
        uint32_t kinds = UiKinds::of(*c);
        uint32_t kind = kinds & (kUiButton | kUiInputField | kUiSlider | kUiScrollBar | kUiScrollView);
        if (!kind) continue;
        if ((kind & kUiSlider) && !static_cast<Slider*>(c)->draggable()) continue;
        Rect hit{};
        if (kind & kUiScrollView) {
            // A scroll view is hit through the clip of a panel on its own object; without that
            // clip it gets no target.
            auto* panel = object.getComponent<Panel>();
            if (!panel || !panel->clipRect()) continue;
            const Rect& clip = *panel->clipRect();
            hit = {clip.x + panel->clipOffset().x, clip.y + panel->clipOffset().y, clip.w, clip.h};
        } else if (hitWidget) {
            hit = hitWidget->localRect();
        } else if ((kind & kUiButton) && static_cast<Button*>(c)->hitSize.x > 0) {
            // With no enabled widget to measure, the button's own size is centred on the object:
            // 40 by 20 starts at -20, -10.
            Vec2 s = static_cast<Button*>(c)->hitSize;
            hit = {-s.x / 2, -s.y / 2, s.x, s.y};
        } else {
            continue;
        }
        // A scroll view's own area lies under the rows it holds.
        int targetDepth = (kind & kUiScrollView) ? INT32_MIN : depth;
        // The state already includes this object's components, so a scroll view or slider target
        // names itself as the nearest one.
        targets_.push_back({c, kind, state.transform, hit, state.clip, state.panelDepth, targetDepth, order,
                            state.scrollView, state.slider});
    }
}

void UiTreeWalker::sortDrawItems() {
    sortByDrawOrder(drawItems_);
}

void UiTreeWalker::sortTargets() {
    sortByDrawOrder(targets_);
}

}  // namespace engine
