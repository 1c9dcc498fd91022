#pragma once
// Owns every started routine. The engine calls resumeFrame() once per frame after the component
// updates and resumeEndOfFrame() after drawing. Stopping a routine from inside a callback, or a
// routine stopping itself, is safe.
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/routine/Routine.h"

namespace engine {

class Component;

struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

struct RoutineRoot {
    uint64_t id = 0;
    Scheduler* scheduler = nullptr;
    Routine::Handle top;
    const Component* owner = nullptr;
    bool running = false;    // inside a resume right now
    bool cancelled = false;  // stop requested while running
};

class Scheduler {
  public:
    // nowFn gives the app time of the current frame; frameFn the frame number.
    Scheduler(std::function<double()> nowFn, std::function<uint64_t()> frameFn);
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Starts a routine: it runs at once up to its first wait. owner, when given, stops the routine
    // when that component is destroyed.
    RoutineHandle start(Routine routine, const Component* owner = nullptr);
    void stop(RoutineHandle handle);
    void stopAll(const Component* owner);
    void stopEverything();
    bool isRunning(RoutineHandle handle) const;
    size_t runningCount() const { return roots_.size(); }

    void resumeFrame();
    void resumeEndOfFrame();

    // Used by the awaitables.
    void waitSeconds(Routine::Handle h, float seconds);
    void waitNextFrame(Routine::Handle h);
    void waitEndOfFrame(Routine::Handle h);
    void waitUntil(Routine::Handle h, std::function<bool()> condition);

  private:
    enum class WaitKind { Seconds, NextFrame, EndOfFrame, Until };
    struct Wait {
        uint64_t rootId;
        std::coroutine_handle<> leaf;
        WaitKind kind;
        double resumeAt = 0;
        uint64_t frame = 0;
        std::function<bool()> condition;
    };
    RoutineRoot* findRoot(uint64_t id) const;
    void resume(RoutineRoot& root, std::coroutine_handle<> leaf);
    void finishIfDone(RoutineRoot& root);
    void destroyRoot(uint64_t id);
    void addWait(Routine::Handle h, Wait wait);
    bool conditionHolds(const Wait& wait);
    void forgetOwned(const Component* owner, uint64_t id);

    std::function<double()> now_;
    std::function<uint64_t()> frame_;
    uint64_t nextId_ = 1;
    // By id: resuming looks its root up twice, so this must not be a linear search. Waits of a
    // stopped routine stay in the lists and are dropped when the next pass finds no root.
    std::unordered_map<uint64_t, std::unique_ptr<RoutineRoot>> roots_;
    std::unordered_map<const Component*, std::vector<uint64_t>> byOwner_;  // ids of owned routines
    std::vector<Wait> frameWaits_;
    std::vector<Wait> endWaits_;
    std::vector<Wait> pending_;  // the waits a pass is looking at (a reused buffer)
};

}  // namespace engine
