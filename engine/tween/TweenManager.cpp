/*
 * Keeps the running tweens in creation order and moves each one forward once per advance(). A
 * factory method fills a state through create(), and the returned builder edits that same state in
 * place. During the pass step() handles time, delay and loops, capture() reads the start value,
 * and apply() writes the eased value to the object or the setter. Cancelling only clears the alive
 * flag; sweep() later takes dead states out of the list and keeps them for reuse. No sweep may
 * happen while advancing_ is set, because the pass walks the list by index.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/AlphaHolder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

namespace detail {
enum Kind { Value, MoveLocal, MoveLocalX, MoveLocalY, Scale, RotateZ, RotateBy, Alpha, Call };

// One tween or delayed call. The builder points straight at this object, and a swept state is
// reused for a later tween, so a builder must not be kept beyond the set-up.
struct TweenState {
    TweenId id = 0;
    GameObject* target = nullptr;
    int kind = Value;
    // Kinds that drive a single number use x only, even when that number is a y position, an angle
    // or an alpha.
    Vec3 from{}, to{};
    bool fromGiven = false;
    // Set once the start value has been settled, so that later frames do not read the moving
    // object again.
    bool captured = false;
    float duration = 0;
    float delay = 0;
    float elapsed = 0;  // seconds since creation (delay included) in the current cycle
    Ease ease = Ease::Linear;
    LoopType loopType = LoopType::None;
    int cyclesLeft = 1;  // -1 forever
    bool reversed = false;
    bool alive = true;
    bool whileInactive = false;
    uint64_t createdFrame = 0;
    std::function<void(float)> onUpdate;
    std::function<void()> onComplete;
};
}  // namespace detail

using detail::TweenState;

TweenBuilder& TweenBuilder::ease(Ease e) {
    state_->ease = e;
    return *this;
}
TweenBuilder& TweenBuilder::delay(float seconds) {
    state_->delay = std::max(0.f, seconds);
    return *this;
}
TweenBuilder& TweenBuilder::onUpdate(std::function<void(float)> setter) {
    state_->onUpdate = std::move(setter);
    return *this;
}
TweenBuilder& TweenBuilder::onComplete(std::function<void()> done) {
    state_->onComplete = std::move(done);
    return *this;
}
TweenBuilder& TweenBuilder::loop(LoopType type, int count) {
    state_->loopType = type;
    // A count of zero or less means forever. A PingPong count of 2 goes there and back and so ends
    // at the start value.
    state_->cyclesLeft = type == LoopType::None ? 1 : (count <= 0 ? -1 : count);
    return *this;
}
TweenBuilder& TweenBuilder::runWhileInactive(bool run) {
    state_->whileInactive = run;
    return *this;
}
TweenId TweenBuilder::id() const {
    return state_->id;
}

TweenManager::TweenManager(const Time& time) : time_(time) {}
// Defined here because destroying the unique_ptrs needs the full TweenState, which the header only
// declares.
TweenManager::~TweenManager() = default;

TweenState& TweenManager::create(GameObject* target, int kind, float duration) {
    std::unique_ptr<TweenState> state;
    if (!spare_.empty()) {
        state = std::move(spare_.back());
        spare_.pop_back();
        *state = TweenState{};
    } else {
        state = std::make_unique<TweenState>();
    }
    // A reused state gets a fresh id, so an old id cannot cancel the tween that now occupies it.
    state->id = nextId_++;
    state->target = target;
    state->kind = kind;
    state->duration = std::max(0.f, duration);
    state->createdFrame = time_.frameCount;
    // A destroyed target is freed at the end of the frame: its tween is born cancelled.
    if (target && target->isDestroyed()) state->alive = false;
    // Counted even when born cancelled: sweep() takes one off for each dead state with a target,
    // and the two must balance.
    if (target) ++targetCounts_[target];
    tweens_.push_back(std::move(state));
    return *tweens_.back();
}

TweenBuilder TweenManager::value(GameObject* target, float from, float to, float duration) {
    TweenState& s = create(target, detail::Value, duration);
    s.from = {from, 0, 0};
    s.to = {to, 0, 0};
    s.fromGiven = true;
    return TweenBuilder(&s);
}

// Leaves fromGiven false, which makes capture() read the start value from the object.
TweenBuilder TweenManager::objectTween(GameObject& target, int kind, Vec3 to, float duration) {
    TweenState& s = create(&target, kind, duration);
    s.to = to;
    return TweenBuilder(&s);
}

TweenBuilder TweenManager::moveLocal(GameObject& target, Vec3 to, float duration) {
    return objectTween(target, detail::MoveLocal, to, duration);
}

TweenBuilder TweenManager::moveLocalX(GameObject& target, float to, float duration) {
    return objectTween(target, detail::MoveLocalX, {to, 0, 0}, duration);
}

TweenBuilder TweenManager::moveLocalY(GameObject& target, float to, float duration) {
    return objectTween(target, detail::MoveLocalY, {to, 0, 0}, duration);
}

TweenBuilder TweenManager::scale(GameObject& target, Vec3 to, float duration) {
    return objectTween(target, detail::Scale, to, duration);
}

TweenBuilder TweenManager::rotateZ(GameObject& target, float toDegrees, float duration) {
    return objectTween(target, detail::RotateZ, {toDegrees, 0, 0}, duration);
}

TweenBuilder TweenManager::rotateBy(GameObject& target, float byDegrees, float duration) {
    return objectTween(target, detail::RotateBy, {byDegrees, 0, 0}, duration);
}

TweenBuilder TweenManager::alpha(GameObject& target, float to, float duration) {
    return objectTween(target, detail::Alpha, {to, 0, 0}, duration);
}

TweenBuilder TweenManager::alpha(GameObject& target, float from, float to, float duration) {
    TweenState& s = create(&target, detail::Alpha, duration);
    s.from = {from, 0, 0};
    s.to = {to, 0, 0};
    s.fromGiven = true;
    return TweenBuilder(&s);
}

TweenBuilder TweenManager::delayedCall(float seconds, std::function<void()> call, GameObject* target) {
    // With zero duration the first step after the delay has progress 1 and finishes at once, so
    // the call simply travels as onComplete. apply() does nothing for this kind, so a setter given
    // with onUpdate is not run.
    TweenState& s = create(target, detail::Call, 0);
    s.delay = std::max(0.f, seconds);
    s.onComplete = std::move(call);
    s.whileInactive = target == nullptr;
    return TweenBuilder(&s);
}

// Ends the tween without calling its onComplete. An unknown or already swept id matches nothing.
void TweenManager::cancel(TweenId id) {
    for (auto& t : tweens_)
        if (t->id == id) t->alive = false;
    if (!advancing_) sweep();
}

void TweenManager::cancelAll(const GameObject& target) {
    // Runs for every destroyed object: most have no tween, and they must not cost a walk.
    if (!targetCounts_.contains(&target)) return;
    bool cancelled = false;
    for (auto& t : tweens_)
        if (t->target == &target && t->alive) {
            t->alive = false;
            cancelled = true;
        }
    // Inside a pass the dead tweens stay in the list, and advance() sweeps them when it ends.
    if (cancelled && !advancing_) sweep();
}

bool TweenManager::isTweening(const GameObject& target) const {
    // The count may still include dead tweens, so a hit here only means that the list has to be
    // searched.
    if (!targetCounts_.contains(&target)) return false;
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [&](auto& t) { return t->alive && t->target == &target; });
}

// Includes tweens that are paused or waiting for their delay, but not dead ones awaiting the
// sweep.
size_t TweenManager::activeCount() const {
    return static_cast<size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](auto& t) { return t->alive; }));
}

void TweenManager::clear() {
    for (auto& t : tweens_) t->alive = false;
    if (!advancing_) sweep();
}

void TweenManager::capture(TweenState& t) {
    t.captured = true;
    // A given start value must not be overwritten, and without a target there is nothing to read.
    if (t.fromGiven || !t.target) return;
    GameObject& o = *t.target;
    switch (t.kind) {
        case detail::MoveLocal:
            t.from = o.localPosition();
            break;
        case detail::MoveLocalX:
            t.from = {o.localPosition().x, 0, 0};
            break;
        case detail::MoveLocalY:
            t.from = {o.localPosition().y, 0, 0};
            break;
        case detail::Scale:
            t.from = o.localScale();
            break;
        case detail::RotateZ:
            t.from = {o.localRotation(), 0, 0};
            break;
        case detail::RotateBy:
            t.from = {o.localRotation(), 0, 0};
            t.to = {o.localRotation() + t.to.x, 0, 0};
            break;
        case detail::Alpha:
            if (auto* h = o.getComponent<AlphaHolder>()) t.from = {h->alpha(), 0, 0};
            break;
        default:
            break;
    }
}

namespace {
// Runs a tween callback; one that throws is logged and ends its tween, the pass goes on.
template <class Call>
void guardedCallback(TweenState& t, Call&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        // With alive cleared, step() returns right after apply(), so a setter that throws also
        // prevents onComplete.
        t.alive = false;
        Log::error(std::string("a tween callback threw: ") + e.what());
    } catch (...) {
        t.alive = false;
        Log::error("a tween callback threw an unknown exception");
    }
}
}  // namespace

void TweenManager::apply(TweenState& t, float eased) {
    Vec3 v = lerp(t.from, t.to, eased);
    GameObject* o = t.target;
    switch (t.kind) {
        case detail::Value:
            if (t.onUpdate) guardedCallback(t, [&] { t.onUpdate(v.x); });
            return;
        case detail::MoveLocal:
            o->setLocalPosition(v);
            break;
        case detail::MoveLocalX: {
            // The position is read afresh each frame and only one axis replaced, so an x tween and
            // a y tween can run on the same object together.
            Vec3 p = o->localPosition();
            o->setLocalPosition({v.x, p.y, p.z});
            break;
        }
        case detail::MoveLocalY: {
            Vec3 p = o->localPosition();
            o->setLocalPosition({p.x, v.x, p.z});
            break;
        }
        case detail::Scale:
            o->setLocalScale(v);
            break;
        case detail::RotateZ:
        case detail::RotateBy:
            o->setLocalRotation(v.x);
            break;
        case detail::Alpha:
            if (auto* h = o->getComponent<AlphaHolder>()) h->setAlpha(v.x);
            break;
        default:
            return;
    }
    // Runs after the property has been written, so the callback sees the object already updated.
    // For vector kinds it receives the x component only.
    if (t.onUpdate) guardedCallback(t, [&] { t.onUpdate(v.x); });
}

void TweenManager::step(TweenState& t, float dt) {
    // Returning before any time is added also holds the delay while the target is inactive.
    if (t.target && !t.whileInactive && !t.target->activeInHierarchy()) return;
    // The creation frame adds no time: its deltaTime had passed before the tween existed.
    if (t.createdFrame != time_.frameCount) t.elapsed += dt;
    if (t.elapsed < t.delay) return;
    if (!t.captured) capture(t);
    float run = t.elapsed - t.delay;
    // Zero duration counts as finished, which also avoids dividing by zero.
    float progress = t.duration > 0 ? std::min(1.f, run / t.duration) : 1.f;
    // Reversal happens before easing, so the way back retraces the same curve.
    float shown = t.reversed ? 1.f - progress : progress;
    apply(t, evaluate(t.ease, shown));
    // The setter may have cancelled this tween, in which case it must neither loop nor complete.
    if (progress < 1.f || !t.alive) return;
    // The forever value -1 is not counted down and so does not reach zero. onComplete therefore
    // waits for the last cycle and does not run for each one.
    if (t.cyclesLeft > 0) --t.cyclesLeft;
    if (t.cyclesLeft != 0) {
        // Next cycle: carry the overshoot so long loops do not drift.
        float over = t.duration > 0 ? run - t.duration : 0.f;
        // Keeping the delay in elapsed means it is not waited for again. With delay 0.1, duration
        // 0.5 and elapsed 0.65, run is 0.55, the overshoot 0.05, and elapsed restarts at 0.15.
        t.elapsed = t.delay + std::max(0.f, over);
        if (t.loopType == LoopType::PingPong) t.reversed = !t.reversed;
        if (t.kind == detail::RotateBy) t.captured = false;
        return;
    }
    t.alive = false;
    if (t.onComplete) {
        auto done = t.onComplete;  // the callback may cancel or create tweens
        guardedCallback(t, done);
    }
}

void TweenManager::advance() {
    advancing_ = true;
    const float dt = time_.deltaTime;
    const size_t count = tweens_.size();  // tweens created during the pass wait for the next one
    for (size_t i = 0; i < count; ++i) {
        // The reference stays valid if a callback creates tweens: the vector may move its
        // pointers, but the states themselves stay where they are on the heap.
        TweenState& t = *tweens_[i];
        if (t.alive) step(t, dt);
    }
    advancing_ = false;
    sweep();
}

void TweenManager::sweep() {
    bool any = false;
    for (auto& t : tweens_) {
        if (t->alive) continue;
        if (t->target) {
            // The target serves only as a map key here and is not dereferenced, since the object
            // may be gone already. Dropping the entry at zero keeps cancelAll() cheap.
            auto it = targetCounts_.find(t->target);
            if (it != targetCounts_.end() && --it->second == 0) targetCounts_.erase(it);
        }
        spare_.push_back(std::move(t));
        any = true;
    }
    // Moving a state out left a null pointer behind; removing those keeps the survivors in
    // creation order.
    if (any) std::erase_if(tweens_, [](auto& t) { return !t; });
}

}  // namespace engine
