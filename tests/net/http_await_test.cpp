/*
 * Checks that a routine awaiting an HTTP request resumes once the request is done. No server is
 * involved: the tests finish the request by hand and step the engine frame by frame.
 */
#include <gtest/gtest.h>

#include "engine/app/Engine.h"
#include "engine/core/Component.h"
#include "engine/net/HttpAwait.h"
#include "engine/routine/Scheduler.h"
#include "engine/time/Clock.h"

namespace {

engine::EngineConfig manualConfig() {
    engine::EngineConfig config;
    config.clock = std::make_shared<engine::ManualClock>();
    return config;
}

// The routine keeps references to the two counters, so they must outlive it; the request is shared
// and taken by value.
engine::Routine awaitRequest(std::shared_ptr<engine::HttpRequest> request, int& resumedAfterFrames,
                             int& frame) {
    co_await engine::WaitForHttp{std::move(request)};
    resumedAfterFrames = frame;
}

}  // namespace

TEST(WaitForHttp, ResumesTheRoutineOnceTheRequestIsDone) {
    engine::Engine eng{manualConfig()};
    auto request = std::make_shared<engine::HttpRequest>("http://127.0.0.1/");
    int frame = 0;
    int resumedAt = -1;
    eng.routines().start(awaitRequest(request, resumedAt, frame), nullptr);
    for (frame = 1; frame <= 3; ++frame) eng.step();
    EXPECT_EQ(resumedAt, -1);
    request->finishWithReply(200, "ok");
    // The loop left frame at 4, so a resume during this step is recorded as 4.
    eng.step();
    EXPECT_EQ(resumedAt, 4);
}

TEST(WaitForHttp, DoesNotSuspendForADoneOrMissingRequest) {
    engine::Engine eng{manualConfig()};
    auto done = std::make_shared<engine::HttpRequest>("x");
    done->finishWithError("refused");
    int frame = 7;
    int resumedAt = -1;
    eng.routines().start(awaitRequest(done, resumedAt, frame), nullptr);
    eng.step();
    EXPECT_EQ(resumedAt, 7);
    // Reset so that the 7 from the finished request cannot pass for the result of the null one.
    resumedAt = -1;
    eng.routines().start(awaitRequest(nullptr, resumedAt, frame), nullptr);
    eng.step();
    EXPECT_EQ(resumedAt, 7);
}
