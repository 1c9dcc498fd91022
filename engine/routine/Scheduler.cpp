/*
 * Runs started routines from the frame loop. start gives a routine a root, which holds the top
 * coroutine, and runs it at once up to its first wait. Awaiting a wait type stores the suspended
 * innermost routine, with the id of its root, in one of two lists. resumeFrame works through the
 * timed, next-frame and condition waits, and resumeEndOfFrame through the others. Since waits name
 * their root by id, stopping a routine need not search the lists: its waits are dropped when the
 * lookup fails.
 */
#include "engine/routine/Scheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace engine {

// A finished child passes control straight to the parent awaiting it. A top routine has no parent,
// and the no-op coroutine returns control to Scheduler::resume.
std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    if (auto next = h.promise().continuation) return next;
    return std::noop_coroutine();
}

namespace {
// Valid only under a started root: start sets the pointer on the top routine and
// Routine::await_suspend hands it down to children.
Scheduler& schedulerOf(Routine::Handle h) {
    return *h.promise().root->scheduler;
}
}  // namespace

void WaitSeconds::await_suspend(Routine::Handle h) const {
    schedulerOf(h).waitSeconds(h, seconds);
}
void WaitNextFrame::await_suspend(Routine::Handle h) const {
    schedulerOf(h).waitNextFrame(h);
}
void WaitEndOfFrame::await_suspend(Routine::Handle h) const {
    schedulerOf(h).waitEndOfFrame(h);
}
void WaitUntil::await_suspend(Routine::Handle h) const {
    schedulerOf(h).waitUntil(h, condition);
}

Scheduler::Scheduler(std::function<double()> nowFn, std::function<uint64_t()> frameFn)
    : now_(std::move(nowFn)), frame_(std::move(frameFn)) {}

Scheduler::~Scheduler() {
    stopEverything();
}

RoutineHandle Scheduler::start(Routine routine, const Component* owner) {
    if (!routine.valid()) return {};
    if (owner && owner->isDestroyed()) {
        // It would outlive its owner, which is freed at the end of the frame.
        Log::warning("a routine was not started: its owner component is destroyed");
        return {};
    }
    auto root = std::make_unique<RoutineRoot>();
    root->id = nextId_++;
    root->scheduler = this;
    root->top = routine.release();
    root->owner = owner;
    root->top.promise().root = root.get();
    uint64_t id = root->id;
    Routine::Handle top = root->top;
    RoutineRoot& ref = *root;
    // Registered before the first resume, because the routine can finish or be stopped within that
    // call. The returned handle may then already belong to a finished routine.
    roots_.emplace(id, std::move(root));
    if (owner) byOwner_[owner].push_back(id);
    resume(ref, top);
    return RoutineHandle{id};
}

RoutineRoot* Scheduler::findRoot(uint64_t id) const {
    auto it = roots_.find(id);
    return it == roots_.end() ? nullptr : it->second.get();
}

bool Scheduler::isRunning(RoutineHandle handle) const {
    return findRoot(handle.id) != nullptr;
}

void Scheduler::resume(RoutineRoot& root, std::coroutine_handle<> leaf) {
    // A running root is never freed (stopping it only marks it), so `root` outlives the resume.
    root.running = true;
    leaf.resume();
    root.running = false;
    if (root.cancelled) {
        destroyRoot(root.id);
        return;
    }
    finishIfDone(root);
}

void Scheduler::finishIfDone(RoutineRoot& root) {
    // The resumed leaf may be a child whose end let its parents run on, so the top routine decides
    // whether the whole chain is done.
    if (!root.top.done()) return;
    if (auto error = root.top.promise().error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            Log::error(std::string("routine ended by an exception: ") + e.what());
        } catch (...) {
            Log::error("routine ended by an unknown exception");
        }
    }
    destroyRoot(root.id);
}

void Scheduler::destroyRoot(uint64_t id) {
    auto it = roots_.find(id);
    if (it == roots_.end()) return;
    // A coroutine must not be destroyed while it runs. A routine that stops itself therefore goes
    // on to its next suspension or its end, and resume destroys it then.
    if (it->second->running) {
        it->second->cancelled = true;
        return;
    }
    auto owned = std::move(it->second);
    // Taken out of the map before its frame is destroyed, so destructors of its locals that call
    // back into the scheduler no longer find it.
    roots_.erase(it);
    if (owned->owner) forgetOwned(owned->owner, id);
    // Destroying the top frame destroys the awaited children it holds.
    owned->top.destroy();
}

void Scheduler::stop(RoutineHandle handle) {
    destroyRoot(handle.id);
}

void Scheduler::forgetOwned(const Component* owner, uint64_t id) {
    auto it = byOwner_.find(owner);
    if (it == byOwner_.end()) return;
    std::erase(it->second, id);
    if (it->second.empty()) byOwner_.erase(it);
}

void Scheduler::stopAll(const Component* owner) {
    // Called for every destroyed component: a lookup, not a walk over every routine.
    auto it = byOwner_.find(owner);
    if (!owner || it == byOwner_.end()) return;
    // A copy, since destroyRoot edits the owner's list through forgetOwned and erases it once
    // empty.
    std::vector<uint64_t> ids = it->second;
    for (uint64_t id : ids) destroyRoot(id);
}

void Scheduler::stopEverything() {
    std::vector<uint64_t> ids;
    for (auto& [id, r] : roots_) ids.push_back(id);
    for (uint64_t id : ids) destroyRoot(id);
}

void Scheduler::addWait(Routine::Handle h, Wait wait) {
    wait.rootId = h.promise().root->id;
    wait.leaf = h;
    (wait.kind == WaitKind::EndOfFrame ? endWaits_ : frameWaits_).push_back(std::move(wait));
}

void Scheduler::waitSeconds(Routine::Handle h, float seconds) {
    if (!(seconds > 0)) seconds = 0;  // negative or not a number: the next frame
    addWait(h, Wait{0, {}, WaitKind::Seconds, now_() + seconds, frame_(), {}});
}

void Scheduler::waitNextFrame(Routine::Handle h) {
    addWait(h, Wait{0, {}, WaitKind::NextFrame, 0, frame_(), {}});
}

void Scheduler::waitEndOfFrame(Routine::Handle h) {
    addWait(h, Wait{0, {}, WaitKind::EndOfFrame, 0, frame_(), {}});
}

void Scheduler::waitUntil(Routine::Handle h, std::function<bool()> condition) {
    addWait(h, Wait{0, {}, WaitKind::Until, 0, frame_(), std::move(condition)});
}

void Scheduler::resumeFrame() {
    const double now = now_();
    const uint64_t frame = frame_();
    // Waits registered during this pass go to frameWaits_ and are looked at next frame. The
    // buffers are swapped, not reallocated, and waits that are not due are compacted in place.
    std::swap(pending_, frameWaits_);
    size_t kept = 0;
    for (size_t i = 0; i < pending_.size(); ++i) {
        Wait& w = pending_[i];
        RoutineRoot* root = findRoot(w.rootId);
        // The routine was stopped; skipping without raising kept drops its wait.
        if (!root) continue;
        bool due = false;
        switch (w.kind) {
            case WaitKind::Seconds:
                // No wait is due in the frame that registered it, even one of zero seconds. The
                // 1e-9 absorbs rounding: 0.5 seconds registered at 10.0 are over from just under
                // 10.5.
                due = w.frame < frame && now + 1e-9 >= w.resumeAt;
                break;
            case WaitKind::NextFrame:
                due = w.frame < frame;
                break;
            case WaitKind::Until:
                // The condition may stop routines, this one included: look the root up again.
                due = w.frame < frame && conditionHolds(w) && (root = findRoot(w.rootId)) != nullptr;
                break;
            case WaitKind::EndOfFrame:
                break;
        }
        if (due) {
            resume(*root, w.leaf);
        } else {
            // With waits A, B, C and only B due, C moves to slot 1 and kept ends at 2. A wait D
            // that B registers while resumed comes after them: A, C, D.
            if (kept != i) pending_[kept] = std::move(w);
            ++kept;
        }
    }
    pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(kept), pending_.end());
    // Waits that are not due stay before the ones registered while resuming.
    pending_.insert(pending_.end(), std::make_move_iterator(frameWaits_.begin()),
                    std::make_move_iterator(frameWaits_.end()));
    frameWaits_.clear();
    std::swap(pending_, frameWaits_);
}

bool Scheduler::conditionHolds(const Wait& wait) {
    if (!wait.condition) return true;
    try {
        return wait.condition();
    } catch (const std::exception& e) {
        Log::error(std::string("routine ended by an exception in its wait condition: ") + e.what());
    } catch (...) {
        Log::error("routine ended by an unknown exception in its wait condition");
    }
    // The routine is suspended here, so this frees it at once. Its wait stays listed until the
    // next pass fails to find the root.
    destroyRoot(wait.rootId);
    return false;
}

void Scheduler::resumeEndOfFrame() {
    std::swap(pending_, endWaits_);  // end-of-frame waits registered now resume next frame
    for (Wait& w : pending_)
        if (RoutineRoot* root = findRoot(w.rootId)) resume(*root, w.leaf);
    // Leaves the shared buffer empty, as both passes need it for their swap.
    pending_.clear();
}

}  // namespace engine
