/*
 * Moves a focus among the clickable buttons by keyboard and draws a ring around the chosen one.
 * handle() rebuilds the list of reachable buttons whenever a relevant key is pressed, drops a
 * focus no longer in it, then moves or clicks. Between frames only raw pointers to the button and
 * its widget are kept, so both handle() and draw() match them against current data before using
 * what they point to.
 */
#include "engine/ui/KeyboardFocus.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiKinds.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiTreeWalker.h"
#include "engine/ui/Widget.h"

namespace engine {

namespace {
// Rows closer than this in height count as one line of reading order.
constexpr float kSameRow = 8.f;

Rect canvasBounds(const Affine2& t, const Rect& local) {
    // Taking the minimum and the absolute difference of the two corners keeps width and height
    // positive when the transform mirrors.
    Vec2 a = t.apply({local.x, local.y}), b = t.apply({local.x + local.w, local.y + local.h});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

bool covers(const Rect& outer, const Rect& inner) {
    // One unit of slack on each side absorbs rounding: a backdrop starting at x 0.5 still covers a
    // window starting at 0.
    return outer.x <= inner.x + 1 && outer.y <= inner.y + 1 && outer.x + outer.w >= inner.x + inner.w - 1 &&
           outer.y + outer.h >= inner.y + inner.h - 1;
}
}  // namespace

std::vector<KeyboardFocus::Candidate> KeyboardFocus::candidates(const std::vector<UiRoot*>& roots,
                                                                const Rect& visible) const {
    // Targets of all roots, topmost last (roots come topmost first).
    std::vector<const UiTarget*> targets;
    for (auto it = roots.rbegin(); it != roots.rend(); ++it)
        for (const UiTarget& t : (*it)->collectTargets()) targets.push_back(&t);
    std::vector<Candidate> list;
    // Walks from the topmost target down, so stopping at a blocker leaves only the buttons above
    // it in the list.
    for (auto it = targets.rbegin(); it != targets.rend(); ++it) {
        const UiTarget& t = **it;
        if (t.kind != kUiButton) continue;
        auto* button = static_cast<Button*>(t.component);
        Rect rect = canvasBounds(t.transform, t.hitRect);
        if (!button->hasListeners()) {
            if (covers(rect, visible)) break;  // a blocker: what lies below is out of reach
            continue;
        }
        if (!button->isEnabled() || !button->hitWidget()) continue;
        list.push_back({button, button->hitWidget(), {rect.x + rect.w / 2, rect.y + rect.h / 2}});
    }
    std::sort(list.begin(), list.end(), [](const Candidate& a, const Candidate& b) {
        if (std::fabs(a.centre.y - b.centre.y) > kSameRow) return a.centre.y > b.centre.y;
        return a.centre.x < b.centre.x;
    });
    return list;
}

void KeyboardFocus::move(const std::vector<Candidate>& list, int step) {
    if (list.empty()) {
        button_ = nullptr;
        widget_ = nullptr;
        return;
    }
    auto at =
        std::find_if(list.begin(), list.end(), [this](const Candidate& c) { return c.button == button_; });
    int n = static_cast<int>(list.size());
    // With no current button, a forward step starts at the first and a backward step at the last.
    // Otherwise the index wraps: from 0 of 4, step -1 gives (0 - 1 + 4) % 4 = 3. Adding n keeps
    // the left side of % from going negative.
    int index =
        at == list.end() ? (step > 0 ? 0 : n - 1) : (static_cast<int>(at - list.begin()) + step + n) % n;
    button_ = list[static_cast<size_t>(index)].button;
    widget_ = list[static_cast<size_t>(index)].widget;
}

void KeyboardFocus::handle(Input& input, const std::vector<UiRoot*>& roots, const Rect& visible) {
    // Runs before the early returns, so a pointer press clears the focus even while an input field
    // is taking the keys.
    for (const PointerEvent& e : input.pointerEvents())
        if (e.phase == PointerPhase::Down) button_ = nullptr, widget_ = nullptr;
    if (InputField::focused()) return;
    bool forward = input.keyDown(Key::Tab), backward = input.keyDown(Key::TabBack);
    bool enter = input.keyDown(Key::Enter);
    if (!forward && !backward && !enter) return;
    std::vector<Candidate> list = candidates(roots, visible);
    // The focused button may have gone (closed, disabled, covered by a dialog): start afresh.
    bool present =
        std::any_of(list.begin(), list.end(), [this](const Candidate& c) { return c.button == button_; });
    // The stored button may no longer exist, so up to here its address is only compared, never
    // dereferenced.
    if (!present) button_ = nullptr, widget_ = nullptr;
    if (forward || backward) move(list, forward ? 1 : -1);
    // Comes after the move, so Tab and Enter in the same frame click the newly focused button.
    // Without a focus Enter does nothing.
    if (enter && button_) {
        Button* button = button_;
        button->pointerDown();
        button->pointerUp(true);
    }
}

void KeyboardFocus::draw(DrawList& list, const std::vector<UiRoot*>& roots) {
    if (!widget_) return;
    // Only a widget drawn this frame is trusted: one that was hidden or destroyed is not.
    const UiDrawItem* drawn = nullptr;
    for (UiRoot* root : roots)
        for (const UiDrawItem& item : root->drawnItems())
            if (item.widget == widget_) drawn = &item;
    // An equal address alone could belong to a new widget created where the old one was, so its
    // object must also still carry the focused button.
    if (!drawn || drawn->widget->gameObject().getComponent<Button>() != button_) return;
    Rect r = canvasBounds(drawn->transform, widget_->localRect());
    const float w = kRingWidth;
    // The top and bottom bars include the corners and the side bars do not, so no area is drawn
    // twice: around a 100 by 40 button the top bar is 108 by 4, each side bar 4 by 40.
    const Rect sides[4] = {{r.x - w, r.y + r.h, r.w + 2 * w, w},
                           {r.x - w, r.y - w, r.w + 2 * w, w},
                           {r.x - w, r.y, w, r.h},
                           {r.x + r.w, r.y, w, r.h}};
    const Vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (const Rect& s : sides) {
        const Vec2 corners[4] = {{s.x, s.y}, {s.x + s.w, s.y}, {s.x + s.w, s.y + s.h}, {s.x, s.y + s.h}};
        // The corners are already in canvas units, as canvasBounds() applied the transform, so
        // they go straight to the draw list.
        list.addQuad(DrawBatch{}, corners, uvs, kRingColor);
    }
}

}  // namespace engine
