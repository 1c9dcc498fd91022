/*
 * Turns drags, flings and scroll bar moves into one number, scroll_, and keeps it between limits
 * measured from the children's bounds. measure() refreshes the limits, apply() writes scroll_ to
 * the object, the clip offset and the bar, so entry points that set the scroll measure first and
 * apply last. Between beginDrag and endDrag the pointer drives scroll_ and Update merely estimates
 * speed; afterwards Update hands that speed to settle for the glide and spring.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/Widget.h"

namespace engine {

namespace {
// Carries each active object's transform down the tree, so the result is in the space toView maps
// to. All four corners are needed because a rotated widget's extremes may lie at any of them.
void growBounds(const GameObject& o, const Affine2& toView, bool& any, Rect& bounds) {
    if (!o.activeInHierarchy()) return;
    Affine2 t = toView * Affine2::fromTRS(o.localPosition(), o.localRotation(), o.localScale());
    for (auto& c : o.components()) {
        auto* w = dynamic_cast<const Widget*>(c.get());
        if (!w || c->isDestroyed()) continue;
        Rect r = w->localRect();
        for (Vec2 corner :
             {Vec2{r.x, r.y}, Vec2{r.x + r.w, r.y}, Vec2{r.x, r.y + r.h}, Vec2{r.x + r.w, r.y + r.h}}) {
            Vec2 p = t.apply(corner);
            if (!any) {
                // The first corner replaces the empty rectangle; otherwise the origin would always
                // count as content.
                bounds = {p.x, p.y, 0, 0};
                any = true;
            }
            float x2 = std::max(bounds.x + bounds.w, p.x), y2 = std::max(bounds.y + bounds.h, p.y);
            bounds.x = std::min(bounds.x, p.x);
            bounds.y = std::min(bounds.y, p.y);
            bounds.w = x2 - bounds.x;
            bounds.h = y2 - bounds.y;
        }
    }
    for (auto& child : o.children()) growBounds(*child, t, any, bounds);
}
}  // namespace

Panel* ScrollView::panel() const {
    return gameObject().getComponent<Panel>();
}

void ScrollView::Awake() {
    restPosition_ = gameObject().localPosition();
    awake_ = true;
    if (!panel() || !panel()->clipRect())
        Log::warnOnce(
            "ScrollView without clip " + gameObject().name(),
            "ScrollView '" + gameObject().name() + "' needs a Panel with a clip rect on its object");
    measure();
}

Rect ScrollView::contentBounds() const {
    bool any = false;
    Rect bounds{};
    for (auto& child : gameObject().children()) growBounds(*child, Affine2{}, any, bounds);
    return bounds;
}

void ScrollView::measure() {
    Panel* p = panel();
    if (!p || !p->clipRect()) {
        minScroll_ = maxScroll_ = 0;
        return;
    }
    const Rect& clip = *p->clipRect();
    Rect content = contentBounds();
    // With y upwards, a clip from -100 to 100 and content from -400 to 100 give limits 0 and 300.
    // Content shorter than the window gets two equal limits, which pins it to the top.
    minScroll_ = (clip.y + clip.h) - (content.y + content.h);
    maxScroll_ = std::max(minScroll_, clip.y - content.y);
}

void ScrollView::apply() {
    // Before Awake the rest position is not yet recorded, and applying would move the object
    // relative to zero.
    if (!awake_) return;
    gameObject().setLocalPosition({restPosition_.x, restPosition_.y + scroll_, restPosition_.z});
    if (Panel* p = panel()) p->setClipOffset({0, -scroll_});
    updateScrollbars();
}

void ScrollView::resetPosition() {
    measure();
    scroll_ = minScroll_;
    velocity_ = 0;
    apply();
}

// Leaves scroll_ unclamped: if rows were removed and it now lies past a limit, Update springs it
// back.
void ScrollView::updatePosition() {
    measure();
    apply();
}

void ScrollView::setDragAmount(float, float y) {
    measure();
    // std::clamp passes NaN through, so it is caught first.
    y = std::isnan(y) ? 0 : std::clamp(y, 0.f, 1.f);
    scroll_ = minScroll_ + (maxScroll_ - minScroll_) * y;
    velocity_ = 0;
    apply();
}

void ScrollView::setScrollBar(ScrollBar* bar) {
    scrollBar_ = bar;
    if (!bar) return;
    bar->addOnChange([this](float value) {
        // Without the updatingBar_ check, a change made by updateScrollbars could come back here
        // and zero the velocity, ending a glide.
        if (!updatingBar_) setDragAmount(0, value);
    });
    updateScrollbars();
}

void ScrollView::updateScrollbars() {
    if (!scrollBar_) return;
    Panel* p = panel();
    float range = maxScroll_ - minScroll_;
    float contentHeight = contentBounds().h;
    updatingBar_ = true;
    if (p && p->clipRect() && contentHeight > 0) scrollBar_->setBarSize(p->clipRect()->h / contentHeight);
    scrollBar_->setValue(range > 0 ? (scroll_ - minScroll_) / range : 0, false);
    updatingBar_ = false;
}

float ScrollView::parentDeltaY(Vec2 fromCanvas, Vec2 toCanvas) const {
    const GameObject* parent = gameObject().parent();
    Affine2 toParent = parent ? parent->localToWorld().inverse() : Affine2{};
    // Measured in the parent's space because this object itself moves with the scroll; applyVector
    // leaves out translation, as a difference of points needs.
    return toParent.applyVector(toCanvas - fromCanvas).y;
}

void ScrollView::beginDrag(Vec2 canvasPoint) {
    measure();
    dragging_ = true;
    velocity_ = 0;
    pendingDrag_ = 0;
    lastPoint_ = canvasPoint;
}

void ScrollView::drag(Vec2 canvasPoint) {
    if (!dragging_) return;
    float dy = parentDeltaY(lastPoint_, canvasPoint);
    lastPoint_ = canvasPoint;
    // Resistance applies just to movement further out: at 0.5, a 10 unit pull past the end moves
    // 5, while pulling back counts in full.
    bool outside = (scroll_ < minScroll_ && dy < 0) || (scroll_ > maxScroll_ && dy > 0);
    if (outside) dy *= overDragResistance;
    scroll_ += dy;
    pendingDrag_ += dy;
    apply();
}

void ScrollView::fling(float velocity) {
    // During a drag Update derives the speed from the pointer, so a push would be blended away.
    if (dragging_) return;
    measure();
    // A turn against the current glide stops it first, as a finger would.
    if (velocity * velocity_ < 0) velocity_ = 0;
    velocity_ += velocity;
}

void ScrollView::endDrag() {
    dragging_ = false;
}

void ScrollView::settle(float dt) {
    scroll_ += velocity_ * dt;
    velocity_ *= std::exp(-momentumDamping * dt);
    float target = std::clamp(scroll_, minScroll_, maxScroll_);
    if (target != scroll_) {
        // Exponential decay keeps the spring independent of frame rate: at strength 12 and dt
        // 1/60, keep is about 0.82, so 100 units past the end become 82.
        float keep = std::exp(-springStrength * dt);
        scroll_ = target + (scroll_ - target) * keep;
        velocity_ *= keep;
        if (std::fabs(scroll_ - target) < 0.5f) {
            scroll_ = target;
            velocity_ = 0;
        }
    }
    // Cutting the tail to exactly zero lets Update take its early return.
    if (std::fabs(velocity_) < 1.f) velocity_ = 0;
}

void ScrollView::Update() {
    float dt = Engine::current().time().deltaTime;
    if (dragging_) {
        // Averaging with the previous speed smooths uneven pointer events: 8 units in 0.016 s is
        // 500 per second, so from rest the speed becomes 250, then 375 if repeated.
        if (dt > 0) velocity_ = velocity_ * 0.5f + (pendingDrag_ / dt) * 0.5f;
        pendingDrag_ = 0;
        return;
    }
    if (velocity_ == 0 && scroll_ >= minScroll_ && scroll_ <= maxScroll_) return;
    measure();
    settle(dt);
    apply();
}

}  // namespace engine
