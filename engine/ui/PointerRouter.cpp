/*
 * Turns a frame's pointer and wheel events into calls on buttons, sliders, scroll bars, scroll
 * views and input fields. dispatch rebuilds the flat target list, drops presses whose component is
 * no longer in it, then handles the events in order. onDown records a Press, onMove feeds it or
 * turns it into a scroll, and onUp removes it and finishes the action. Typing comes last, so it
 * goes to the field that is focused once the pointer events are done.
 */
#include "engine/ui/PointerRouter.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiKinds.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiTreeWalker.h"

namespace engine {

namespace {
float distance(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}
}  // namespace

void PointerRouter::dispatch(Input& input, const Screen& screen, const std::vector<UiRoot*>& roots) {
    const auto& events = input.pointerEvents();
    // A held press keeps this branch running in frames without events, so it is dropped as soon as
    // its component goes away.
    if (!events.empty() || !presses_.empty() || !input.wheelEvents().empty()) {
        collect(roots);
        dropStalePresses();
        for (const PointerEvent& e : events) {
            Vec2 p = screen.screenToCanvas(e.position);
            switch (e.phase) {
                case PointerPhase::Down:
                    // A second Down for a pointer that is still pressed cancels the old press
                    // first, since find expects one press per pointer id.
                    if (find(e.pointerId)) onUp(e.pointerId, p, true);
                    onDown(e.pointerId, p);
                    break;
                case PointerPhase::Move:
                    onMove(e.pointerId, p);
                    break;
                case PointerPhase::Up:
                    onUp(e.pointerId, p, false);
                    break;
                case PointerPhase::Cancel:
                    onUp(e.pointerId, p, true);
                    break;
            }
        }
        for (const WheelEvent& w : input.wheelEvents()) onWheel(screen.screenToCanvas(w.position), w.notches);
    }
    typeIntoFocusedField(input);
}

// The list holds pointers to the roots' own target entries, not copies, so it is rebuilt before
// each batch of events.
void PointerRouter::collect(const std::vector<UiRoot*>& roots) {
    targets_.clear();
    // Roots come topmost first; the flat list keeps the topmost target last.
    for (auto it = roots.rbegin(); it != roots.rend(); ++it)
        for (const UiTarget& t : (*it)->collectTargets()) targets_.push_back(&t);
}

const UiTarget* PointerRouter::topmostAt(Vec2 point) const {
    // Destroyed components are passed over because a listener called earlier in the same batch may
    // have destroyed one.
    for (auto it = targets_.rbegin(); it != targets_.rend(); ++it)
        if (!(*it)->component->isDestroyed() && (*it)->contains(point)) return *it;
    return nullptr;
}

bool PointerRouter::stillTargetable(const Component* component) const {
    if (!component) return false;
    return std::any_of(targets_.begin(), targets_.end(), [component](const UiTarget* t) {
        // The address is matched against the current targets before the component is dereferenced,
        // so a press on a component that has left the list is rejected without touching it.
        return t->component == component && !component->isDestroyed();
    });
}

void PointerRouter::dropStalePresses() {
    std::erase_if(presses_, [this](const Press& press) {
        // Once scrolling, a press depends on its view alone: the row it started on may vanish
        // without ending the drag.
        if (press.scrolling) return !stillTargetable(press.scrollView);
        return !stillTargetable(press.target);
    });
}

PointerRouter::Press* PointerRouter::find(int pointerId) {
    for (Press& p : presses_)
        if (p.pointerId == pointerId) return &p;
    return nullptr;
}

void PointerRouter::onDown(int pointerId, Vec2 point) {
    const UiTarget* t = topmostAt(point);
    InputField* focused = InputField::focused();
    if (focused && (!t || t->component != focused)) focused->deselect();
    if (!t) return;
    // The kind is stored with the component because the later casts rely on it; it must match the
    // component's real type.
    presses_.push_back({pointerId, t->component, t->kind, t->scrollView, t->slider, point, false});
    // Listeners below may change the press list: nothing may hold a reference into it.
    if (t->kind == kUiButton)
        static_cast<Button*>(t->component)->pointerDown();
    else if (t->kind == kUiSlider)
        static_cast<Slider*>(t->component)->setValueFromCanvasPoint(point.x);
    else if (t->kind == kUiScrollBar)
        static_cast<ScrollBar*>(t->component)->setValueFromCanvasPoint(point);
}

void PointerRouter::onMove(int pointerId, Vec2 point) {
    Press* found = find(pointerId);
    if (!found) return;
    // Work on a copy: the calls below may run listeners that change presses_ and leave found
    // dangling.
    Press press = *found;
    if (press.scrolling) {
        press.scrollView->drag(point);
    } else if (press.kind == kUiSlider || (press.kind == kUiButton && press.slider)) {
        // A button that carries a slider hands its moves to that slider, so it never starts a
        // scroll, even inside a scroll view.
        press.slider->setValueFromCanvasPoint(point.x);
    } else if (press.kind == kUiScrollBar) {
        static_cast<ScrollBar*>(press.target)->setValueFromCanvasPoint(point);
    } else if (press.scrollView && distance(point, press.start) > kDragThreshold) {
        // Must be set through found before any widget is called, while the pointer is still valid.
        // The comparison is strict: 12 units of travel is still a press, 13 is a drag.
        found->scrolling = true;
        if (press.kind == kUiButton) static_cast<Button*>(press.target)->pointerExit();
        // The view receives the original press point and then the current one, so the travel used
        // up by the threshold is part of the drag.
        press.scrollView->beginDrag(press.start);
        press.scrollView->drag(point);
    }
}

void PointerRouter::onUp(int pointerId, Vec2 point, bool cancelled) {
    Press* found = find(pointerId);
    if (!found) return;
    Press press = *found;
    // Removed before the widget is told, so listeners already see this pointer as released.
    std::erase_if(presses_, [pointerId](const Press& p) { return p.pointerId == pointerId; });
    if (press.scrolling) {
        press.scrollView->endDrag();
    } else if (press.kind == kUiButton) {
        auto* button = static_cast<Button*>(press.target);
        if (cancelled)
            button->pointerExit();
        else
            button->pointerUp(button->hitTest(point));
    } else if (press.kind == kUiInputField && !cancelled) {
        // The field is selected only if it is also the topmost target at the release point.
        const UiTarget* t = topmostAt(point);
        if (t && t->component == press.target) static_cast<InputField*>(press.target)->select();
    }
}

void PointerRouter::onWheel(Vec2 point, float notches) {
    // Two notches give a fling of -1400. A topmost target without a scroll view absorbs the turn.
    const UiTarget* t = topmostAt(point);
    // Turning the wheel away from the user shows what lies above: the content moves down.
    if (t && t->scrollView) t->scrollView->fling(-notches * kWheelNotchSpeed);
}

void PointerRouter::typeIntoFocusedField(Input& input) {
    if (InputField* field = InputField::focused(); field && field->isActiveAndEnabled())
        field->handleTyping(input);
}

}  // namespace engine
