// Routines resumed by the frame loop against a manual clock (frames of 1/30 s).
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "core_test_support.h"
#include "engine/core/Log.h"
#include "engine/routine/Routine.h"

namespace {

using coretest::Journal;
using engine::Routine;

class CoreRoutine : public ::testing::Test {
  protected:
    coretest::ManualEngine m;
    Journal journal;
    engine::Scheduler& routines() { return m.eng.routines(); }
    // Runs frames until the routine ends (at most `limit`); returns the frames it took.
    int framesUntilDone(engine::RoutineHandle h, int limit = 100) {
        for (int i = 1; i <= limit; ++i) {
            m.frame();
            if (!routines().isRunning(h)) return i;
        }
        return -1;
    }
};

// A coroutine keeps reference and pointer parameters as they are, so the journal and *resumedAt
// must outlive the routine. Engine::current() has to be the engine that is stepping it, since a
// test may hold the fixture's engine and a local one together.
Routine waitThenNote(Journal& j, float seconds, double* resumedAt = nullptr) {
    j.push_back("before");
    co_await engine::WaitSeconds{seconds};
    if (resumedAt) *resumedAt = engine::Engine::current().time().time;
    j.push_back("after");
}

TEST_F(CoreRoutine, StartRunsToTheFirstWaitAtOnce) {
    auto h = routines().start(waitThenNote(journal, 1));
    // No frame has run yet: start() itself executes the body up to its first co_await before it
    // returns.
    EXPECT_EQ(journal, (Journal{"before"}));
    EXPECT_TRUE(routines().isRunning(h));
}

TEST_F(CoreRoutine, WaitSecondsResumesInTheFirstFrameThatReachesTheTime) {
    struct Case {
        float seconds;
        int frames;  // after the start frame
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The frame count is the first multiple of 1/30 s that reaches the wait: 0.05 s falls between
    // frame 1 (0.033) and frame 2 (0.067), so it takes 2. Zero, negative and NaN waits still
    // suspend once and resume in the next frame.
    for (Case k : {Case{0, 1}, Case{-1, 1}, Case{nan, 1}, Case{0.05f, 2}, Case{0.1f, 3}, Case{0.5f, 15}}) {
        coretest::ManualEngine local;
        // Starting at a time above zero shows that the wait is measured from the start of the
        // routine. Measured from time zero, the 0.05 s wait would already be over in the first
        // frame.
        local.frame(2);
        Journal j;
        double startedAt = local.eng.time().time, resumedAt = -1;
        auto h = local.eng.routines().start(waitThenNote(j, k.seconds, &resumedAt));
        int frames = 0;
        while (local.eng.routines().isRunning(h) && frames < 100) {
            local.frame();
            ++frames;
        }
        EXPECT_EQ(frames, k.frames) << k.seconds;
        // The comparison is false for NaN, zero and negative waits, which have no due time to
        // check. The 1e-6 is needed because 0.1f is slightly more than 0.1, so three frames may
        // add up to a hair less than the requested time.
        if (k.seconds > 0) {
            EXPECT_GE(resumedAt + 1e-6, startedAt + k.seconds) << k.seconds;
        }
    }
}

// The last increment and the end of the routine fall in the same resume, so a routine started with
// n frames is gone after its n-th resume, with no extra frame.
Routine countFrames(int& count, int frames) {
    for (int i = 0; i < frames; ++i) {
        co_await engine::WaitNextFrame{};
        ++count;
    }
}

// Started from inside Update, a next-frame wait must not resume in the same frame's routine pass.
TEST_F(CoreRoutine, WaitNextFrameFromUpdateResumesNextFrame) {
    int count = 0;
    auto& rec = m.root().createChild("o").addComponent<coretest::Recorder>(journal, "r");
    rec.onUpdate = [&] {
        // Recorder raises updates before it calls onUpdate, so 1 means the first Update and the
        // routine is started just once. It is already waiting when this frame's routine pass
        // comes, and that pass must leave it alone.
        if (rec.updates == 1) routines().start(countFrames(count, 2), &rec);
    };
    m.frame();
    EXPECT_EQ(count, 0);
    m.frame();
    EXPECT_EQ(count, 1);
    m.frame();
    EXPECT_EQ(count, 2);
    EXPECT_EQ(routines().runningCount(), 0u);
}

Routine endOfFrame(Journal& j) {
    j.push_back("routine");
    co_await engine::WaitEndOfFrame{};
    j.push_back("end");
    co_await engine::WaitEndOfFrame{};
    j.push_back("end2");
}

TEST_F(CoreRoutine, WaitEndOfFrameResumesAfterTheDrawHooks) {
    m.eng.addHook(engine::FramePhase::Draw, [&] { journal.push_back("draw"); });
    auto& rec = m.root().createChild("o").addComponent<coretest::Recorder>(journal, "r");
    rec.onUpdate = [&] {
        if (rec.updates == 1) routines().start(endOfFrame(journal));
    };
    m.frame(2);
    // In frame 1 the routine starts inside Update, so "routine" precedes "draw", and its wait ends
    // after the draw hook. The second wait begins during that end-of-frame pass and must not be
    // served by it, so "end2" comes only after the draw of frame 2.
    EXPECT_EQ(journal, (Journal{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "routine", "draw", "end",
                                "r.Update", "draw", "end2"}));
}

Routine waitUntil(std::function<bool()> condition, Journal& j) {
    co_await engine::WaitUntil{std::move(condition)};
    j.push_back("met");
}

TEST_F(CoreRoutine, WaitUntilTestsItsConditionFromTheNextFrame) {
    int calls = 0;
    bool open = false;
    // The comma operator counts the call and then returns open, so calls shows how often the
    // scheduler asked.
    routines().start(waitUntil([&] { return ++calls, open; }, journal));
    EXPECT_EQ(calls, 0);
    m.frame(2);
    // The condition is tested once a frame, and not by start(): two frames make two calls. The
    // third call finds it true, and the fourth frame asks no more, so the count stays at 3.
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(journal.empty());
    open = true;
    m.frame();
    EXPECT_EQ(journal, (Journal{"met"}));
    m.frame();
    EXPECT_EQ(calls, 3);
}

// While the routine waits, the parameter and the lambda each hold a share of the flag, as does any
// copy kept by the wait. The use count falls back to 1 only when all of them are gone.
Routine waitForFlag(std::shared_ptr<bool> flag) {
    auto isSet = [flag] { return *flag; };  // named: see the note on temporaries in Routine.h
    co_await engine::WaitUntil{isSet};
}

// The condition's captures are released exactly once, whether the routine resumes or is stopped.
TEST_F(CoreRoutine, WaitUntilReleasesItsConditionOnce) {
    auto resumed = std::make_shared<bool>(false);
    auto stopped = std::make_shared<bool>(false);
    routines().start(waitForFlag(resumed));
    auto h = routines().start(waitForFlag(stopped));
    m.frame(2);
    *resumed = true;
    // One routine is now due to resume normally and the other is destroyed while suspended, which
    // covers both ways for the condition to be released. A copy left behind would keep the count
    // above 1, and a double release would take it too low.
    routines().stop(h);
    m.frame(2);
    EXPECT_EQ(routines().runningCount(), 0u);
    EXPECT_EQ(resumed.use_count(), 1);
    EXPECT_EQ(stopped.use_count(), 1);
}

TEST_F(CoreRoutine, WaitUntilWhoseConditionThrowsEndsTheRoutineAndIsLogged) {
    // The error counter belongs to Log and not to this engine, so errors from earlier tests may be
    // in it; only the difference is meaningful.
    int before = engine::Log::errorCount();
    auto h =
        routines().start(waitUntil([]() -> bool { throw std::runtime_error("bad condition"); }, journal));
    int ticks = 0;
    // This routine shares its passes with the throwing one. Reaching 3 ticks in 3 frames proves
    // that the exception did not cut a pass short.
    routines().start(countFrames(ticks, 3));
    m.frame(3);
    EXPECT_FALSE(routines().isRunning(h));
    EXPECT_EQ(engine::Log::errorCount(), before + 1);
    EXPECT_EQ(ticks, 3);
    EXPECT_TRUE(journal.empty());
}

Routine child(Journal& j, bool fail) {
    j.push_back("child start");
    co_await engine::WaitSeconds{0.1f};
    if (fail) throw std::runtime_error("child failed");
    j.push_back("child end");
}

Routine parent(Journal& j, bool fail) {
    j.push_back("parent start");
    // Awaiting a routine runs the child at once up to its first wait, so "child start" is logged
    // before start() returns. An exception from the child leaves this co_await, and nothing below
    // it runs.
    co_await child(j, fail);
    j.push_back("parent after child");
    co_await engine::WaitNextFrame{};
    j.push_back("parent end");
}

TEST_F(CoreRoutine, NestedChildRunsToCompletionBeforeTheParentGoesOn) {
    auto h = routines().start(parent(journal, false));
    EXPECT_EQ(journal, (Journal{"parent start", "child start"}));
    // The child's 0.1 s wait ends in frame 3, and the parent goes on in that same frame. Its own
    // next-frame wait then adds the fourth.
    EXPECT_EQ(framesUntilDone(h), 4);
    EXPECT_EQ(journal,
              (Journal{"parent start", "child start", "child end", "parent after child", "parent end"}));
}

TEST_F(CoreRoutine, ExceptionInAChildEndsTheWholeRoutineAndTheEngineGoesOn) {
    int before = engine::Log::errorCount();
    int ticks = 0;
    auto h = routines().start(parent(journal, true));
    routines().start(countFrames(ticks, 6));
    EXPECT_EQ(framesUntilDone(h), 3);
    m.frame(3);
    EXPECT_EQ(journal, (Journal{"parent start", "child start"}));
    // The exception passes through both child and parent but is logged once, for the routine as a
    // whole.
    EXPECT_EQ(engine::Log::errorCount(), before + 1);
    EXPECT_NE(engine::Log::lastMessage().find("child failed"), std::string::npos);
    // The 3 frames taken by framesUntilDone and the 3 after it make 6, so the other routine missed
    // none.
    EXPECT_EQ(ticks, 6);
}

// Sets *flag when the routine frame holding it is destroyed.
struct FrameGuard {
    bool* flag;
    ~FrameGuard() { *flag = true; }
};

// The loop has no exit, so the guard's destructor can run only when the suspended frame is
// destroyed from outside. Both references must stay valid until then, which is why tests stop such
// routines before their locals go away.
Routine guarded(bool& destroyed, int& ticks) {
    FrameGuard guard{&destroyed};
    for (;;) {
        co_await engine::WaitNextFrame{};
        ++ticks;
    }
}

TEST_F(CoreRoutine, StopFromOutsideDestroysTheRoutineFrame) {
    bool destroyed = false;
    int ticks = 0;
    auto h = routines().start(guarded(destroyed, ticks));
    m.frame(2);
    routines().stop(h);
    // stop() destroys a suspended routine before it returns; no further frame is needed.
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(routines().isRunning(h));
    m.frame();
    EXPECT_EQ(ticks, 2);
    routines().stop(h);  // stopping twice is harmless
}

Routine stopsItself(engine::RoutineHandle& self, Journal& j) {
    // This wait lets start() return and the caller store the handle. Without it, self would still
    // be empty when stop() is called below.
    co_await engine::WaitNextFrame{};
    // A coroutine cannot be destroyed while its own body is running, so this stop takes effect at
    // the next co_await. That is why "after stop" is still logged and "never" is not.
    engine::Engine::current().routines().stop(self);
    j.push_back("after stop");
    co_await engine::WaitNextFrame{};
    j.push_back("never");
}

TEST_F(CoreRoutine, RoutineStoppingItselfEndsAtItsNextWait) {
    engine::RoutineHandle self;
    self = routines().start(stopsItself(self, journal));
    m.frame(3);
    EXPECT_EQ(journal, (Journal{"after stop"}));
    EXPECT_FALSE(routines().isRunning(self));
}

// The handle is taken by reference because the victim may be started after this routine. It is
// read only after the wait, when the caller has filled it in.
Routine stopsOther(engine::RoutineHandle& other) {
    co_await engine::WaitNextFrame{};
    engine::Engine::current().routines().stop(other);
}

// The victim waits in the same pass as the routine that stops it, before or after it.
TEST_F(CoreRoutine, StopFromInsideAnotherRoutinesResume) {
    for (bool victimFirst : {true, false}) {
        coretest::ManualEngine local;
        auto& r = local.eng.routines();
        bool destroyed = false;
        int ticks = 0;
        engine::RoutineHandle victim, killer;
        if (victimFirst) victim = r.start(guarded(destroyed, ticks));
        killer = r.start(stopsOther(victim));
        if (!victimFirst) victim = r.start(guarded(destroyed, ticks));
        local.frame(3);
        EXPECT_TRUE(destroyed);
        // Going first, the victim ticks once in frame 1 and is stopped later in that pass. Going
        // second, it is stopped before its turn, so it must not resume although it was due in the
        // same pass.
        EXPECT_EQ(ticks, victimFirst ? 1 : 0) << victimFirst;
        EXPECT_EQ(r.runningCount(), 0u);
    }
}

TEST_F(CoreRoutine, OwnedRoutinesStopWithTheirComponentOrObject) {
    auto& obj = m.root().createChild("obj");
    auto& first = obj.addComponent<coretest::Recorder>(journal, "first");
    auto& second = obj.addComponent<coretest::Recorder>(journal, "second");
    bool firstGone = false, secondGone = false, freeGone = false;
    int ticks = 0;
    routines().start(guarded(firstGone, ticks), &first);
    routines().start(guarded(secondGone, ticks), &second);
    auto unowned = routines().start(guarded(freeGone, ticks));
    m.frame();
    // Only the routine owned by this component ends; the one owned by its sibling on the same
    // object goes on until the object itself is destroyed. In both cases the frame is gone as soon
    // as the call returns.
    obj.destroyComponent(first);
    EXPECT_TRUE(firstGone);
    EXPECT_FALSE(secondGone);
    obj.destroy();
    EXPECT_TRUE(secondGone);
    EXPECT_TRUE(routines().isRunning(unowned));
    m.frame();
    EXPECT_FALSE(freeGone);
    routines().stop(unowned);  // its guard points at this test's locals
}

TEST_F(CoreRoutine, RoutineOfADestroyedOwnerIsNotStarted) {
    auto& obj = m.root().createChild("obj");
    auto& rec = obj.addComponent<coretest::Recorder>(journal, "r");
    obj.destroy();
    bool destroyed = false;
    int ticks = 0;
    // The owner is destroyed but not freed until the end of a frame, so its address can still be
    // passed. The scheduler refuses the start and returns an empty handle.
    auto h = routines().start(guarded(destroyed, ticks), &rec);
    EXPECT_FALSE(h);
    EXPECT_EQ(routines().runningCount(), 0u);
    m.frame(2);
    EXPECT_EQ(ticks, 0);
}

TEST_F(CoreRoutine, TenThousandRoutinesAtOnce) {
    constexpr int kCount = 10000;
    int ticks = 0;
    for (int i = 0; i < kCount; ++i) routines().start(countFrames(ticks, 3));
    EXPECT_EQ(routines().runningCount(), static_cast<size_t>(kCount));
    m.frame(2);
    EXPECT_EQ(ticks, 2 * kCount);
    // Stop half of them from outside, then let the rest finish.
    std::vector<engine::RoutineHandle> handles;
    bool destroyed = false;
    int guardedTicks = 0;
    for (int i = 0; i < kCount; ++i) handles.push_back(routines().start(guarded(destroyed, guardedTicks)));
    for (int i = 0; i < kCount; i += 2) routines().stop(handles[i]);
    m.frame();
    // The counting routines tick a third time and end in this frame. Of the 10000 guarded ones,
    // the 5000 left after the stops tick once, and they alone make up the running count.
    EXPECT_EQ(ticks, 3 * kCount);
    EXPECT_EQ(guardedTicks, kCount / 2);
    EXPECT_EQ(routines().runningCount(), static_cast<size_t>(kCount / 2));
    routines().stopEverything();  // their guards point at this test's locals
}

}  // namespace
