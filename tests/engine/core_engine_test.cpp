// The frame order of Engine::step, frame time, runUntil, hooks and input queuing.
#include <gtest/gtest.h>

#include "core_test_support.h"
#include "engine/core/Log.h"
#include "engine/routine/Routine.h"

namespace {

using coretest::Journal;
using coretest::Recorder;

// Drives an engine by hand-stepped frames and checks what happens in each step. Components,
// routines, tweens and hooks write to a shared journal, whose order shows the order of the phases.
// Further tests move the manual clock to check delta time, clamping and the frame count of
// runUntil, and queue input to see in which frame it appears. Others cover hook removal, quitting,
// and which engine counts as current while several are alive.
class CoreEngine : public ::testing::Test {
  protected:
    coretest::ManualEngine m;
    Journal journal;
};

// Loops for as long as the engine keeps it, adding one entry at each of its two resume points in a
// frame.
engine::Routine noteEachPhase(Journal& j) {
    for (;;) {
        co_await engine::WaitNextFrame{};
        j.push_back("routine");
        co_await engine::WaitEndOfFrame{};
        j.push_back("end of frame");
    }
}

TEST_F(CoreEngine, OneStepRunsThePhasesInOrder) {
    bool freed = false;
    auto& doomed = m.root().createChild("doomed").addComponent<Recorder>(journal, "doomed");
    doomed.freed = &freed;
    auto& rec = m.root().createChild("obj").addComponent<Recorder>(journal, "obj");
    // Doomed was created first, so its own Update has already run when this destroys it. That is
    // why its OnDisable and OnDestroy follow obj.Update in the expected list.
    rec.onUpdate = [&] { doomed.gameObject().destroy(); };
    m.eng.routines().start(noteEachPhase(journal));
    m.eng.tweens().delayedCall(0, [&] { journal.push_back("tween"); });
    // Draw is registered before Input on purpose: the phase decides the order, not the
    // registration.
    m.eng.addHook(engine::FramePhase::Draw, [&] { journal.push_back("draw"); });
    m.eng.addHook(engine::FramePhase::Input, [&] { journal.push_back("input"); });
    // Drops the Awake and OnEnable entries written while the objects were set up.
    journal.clear();

    m.frame();
    EXPECT_EQ(journal,
              (Journal{"input", "doomed.Start", "obj.Start", "doomed.Update", "obj.Update",
                       "doomed.OnDisable", "doomed.OnDestroy", "routine", "tween", "draw", "end of frame"}));
    EXPECT_TRUE(freed) << "destroyed objects are freed at the end of the step";
}

TEST_F(CoreEngine, HookRemovedDuringItsPhaseDoesNotRunAndHooksMayRemoveThemselves) {
    int second = 0, self = 0;
    int secondId = 0, selfId = 0;
    // Captures secondId by reference because the id is assigned on the next line. This hook runs
    // first in the phase, so the other one is removed before its turn in the very first frame.
    m.eng.addHook(engine::FramePhase::Draw, [&] { m.eng.removeHook(secondId); });
    secondId = m.eng.addHook(engine::FramePhase::Draw, [&] { ++second; });
    selfId = m.eng.addHook(engine::FramePhase::Input, [&, counter = std::make_shared<int>(0)] {
        ++*counter;
        self = *counter;
        m.eng.removeHook(selfId);
    });
    m.frame(3);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(self, 1);
}

TEST_F(CoreEngine, FrameTimeFollowsTheClockAndClampsLongFrames) {
    struct Case {
        double advance;
        float delta;
    };
    const float clamp = m.eng.time().maxDeltaTime;
    double appTime = 0;
    // The long frame of 5 seconds is cut to the clamp, and the case after it gets a plain 1/30
    // again, so the time cut off is not made up later.
    for (Case k : {Case{0.02, 0.02f}, Case{0, 0}, Case{5, clamp}, Case{1.0 / 30, 1.f / 30}}) {
        m.clock->advance(k.advance);
        m.eng.step();
        // Adds up the clamped deltas, which is what the engine's time must show.
        appTime += k.delta;
        EXPECT_FLOAT_EQ(m.eng.time().deltaTime, k.delta) << k.advance;
        EXPECT_NEAR(m.eng.time().time, appTime, 1e-6) << k.advance;
    }
    // The real time ignores the clamp: 0.02 + 5 + 0.0333 is about 5.0533.
    EXPECT_NEAR(m.eng.time().realTime, 0.02 + 5 + 1.0 / 30, 1e-9);
    EXPECT_EQ(m.eng.time().frameCount, 4u);
}

TEST_F(CoreEngine, ClockGoingBackwardsGivesAZeroFrame) {
    m.frame();
    m.clock->set(0);
    m.eng.step();
    // A negative difference must give 0, or time would run backwards for everything that adds up
    // deltas.
    EXPECT_EQ(m.eng.time().deltaTime, 0);
}

TEST_F(CoreEngine, NonPositiveMaxDeltaTimeFallsBackToTheDefault) {
    auto config = coretest::configFor(std::make_shared<engine::ManualClock>());
    config.maxDeltaTime = 0;
    // Read before the engine is built, because the constructor is what logs the warning.
    int warnings = engine::Log::warningCount();
    engine::Engine eng{config};
    EXPECT_GT(eng.time().maxDeltaTime, 0);
    EXPECT_EQ(engine::Log::warningCount(), warnings + 1);
    EXPECT_TRUE(eng.runUntil(0.5));  // would never end with a zero clamp
}

TEST_F(CoreEngine, RunUntilStepsFramesAtTheTargetRate) {
    ASSERT_TRUE(m.eng.runUntil(1.0));
    // One second at the default 30 frames per second.
    EXPECT_EQ(m.eng.time().frameCount, 30u);
    EXPECT_NEAR(m.eng.time().time, 1.0, 1e-5);
    m.eng.setTargetFrameRate(60);
    // The argument is a point in time, not a duration: from 1.0 to 1.5 at 60 frames per second
    // makes 30 more frames, 60 in total.
    m.eng.runUntil(1.5);
    EXPECT_EQ(m.eng.time().frameCount, 60u);
    // Zero brings back the default rate.
    m.eng.setTargetFrameRate(0);
    EXPECT_EQ(m.eng.targetFrameRate(), 30);

    engine::Engine steady;  // a real clock: runUntil refuses
    EXPECT_FALSE(steady.runUntil(1));
}

TEST_F(CoreEngine, RunUntilStopsWhenQuitIsRequested) {
    m.eng.tweens().delayedCall(0.2f, [&] { m.eng.requestQuit(); });
    m.eng.runUntil(10);
    EXPECT_TRUE(m.eng.quitRequested());
    // The quit comes at about 0.2 seconds. The limit of 0.3 leaves three frames of slack at 30 per
    // second, far from the 10 seconds asked for.
    EXPECT_LT(m.eng.time().time, 0.3);
}

TEST_F(CoreEngine, CurrentEngineIsTheNewestLiveOneWhateverOrderEnginesEnd) {
    EXPECT_EQ(&engine::Engine::current(), &m.eng);
    auto older = std::make_unique<coretest::ManualEngine>();
    auto newer = std::make_unique<coretest::ManualEngine>();
    EXPECT_EQ(&engine::Engine::current(), &newer->eng);
    // Ending an engine that is not the current one must leave the current one alone.
    older.reset();
    EXPECT_EQ(&engine::Engine::current(), &newer->eng);
    // Now the current engine must fall back past the one already gone to the fixture's own.
    newer.reset();
    EXPECT_EQ(&engine::Engine::current(), &m.eng);
}

TEST_F(CoreEngine, QueuedInputAppearsInTheNextFrameOnly) {
    auto& input = m.eng.input();
    std::vector<size_t> pointerCounts;
    std::vector<bool> backSeen;
    std::vector<std::string> texts;
    // Samples the input once per frame, so entry n of each list belongs to frame n.
    m.eng.addHook(engine::FramePhase::Input, [&] {
        pointerCounts.push_back(input.pointerEvents().size());
        backSeen.push_back(input.backKeyDown());
        texts.push_back(input.text());
        if (pointerCounts.size() == 1) input.queueBackKey();  // queued mid-frame: next frame
    });
    input.queueTap({10, 20}, 1);
    input.queueText("가나");
    EXPECT_TRUE(input.pointerEvents().empty()) << "nothing before the frame begins";
    m.frame(3);
    // The tap arrives as two pointer events within a single frame, which is also why the pointer
    // is no longer held at the end.
    EXPECT_EQ(pointerCounts, (std::vector<size_t>{2, 0, 0}));
    EXPECT_EQ(backSeen, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(texts, (std::vector<std::string>{"가나", "", ""}));
    // The position outlasts the frame of its event.
    EXPECT_EQ(input.pointerPosition(), (engine::Vec2{10, 20}));
    EXPECT_FALSE(input.pointerHeld());
}

TEST_F(CoreEngine, PointerHeldTracksDownUntilUpOrCancel) {
    auto& input = m.eng.input();
    struct Case {
        engine::PointerPhase phase;
        bool held;
    };
    // Cancel has to release like Up does, and the Down after it must be able to hold again.
    for (Case k : {Case{engine::PointerPhase::Down, true}, Case{engine::PointerPhase::Move, true},
                   Case{engine::PointerPhase::Cancel, false}, Case{engine::PointerPhase::Down, true},
                   Case{engine::PointerPhase::Up, false}}) {
        input.queuePointer({k.phase, {1, 2}, 0});
        m.frame();
        EXPECT_EQ(input.pointerHeld(), k.held) << static_cast<int>(k.phase);
    }
}

}  // namespace
