/*
 * Steps the engine frame by frame while watching whether the server layer is sending. RunGameTime
 * decides before each step whether the manual clock moves; FinishExchanges steps without touching
 * that clock, and PauseAndFinish runs it after pausing the engine.
 */
#include "app/ExchangePacing.h"

#include <chrono>
#include <thread>

#include "engine/app/Engine.h"
#include "game/core/Main.h"
#include "game/net/PHPServerLayer.h"

namespace {

using RealClock = std::chrono::steady_clock;

constexpr auto kPollInterval = std::chrono::milliseconds(1);

double realSecondsSince(RealClock::time_point start) {
    return std::chrono::duration<double>(RealClock::now() - start).count();
}

}  // namespace

bool ExchangePacing::ExchangeInFlight() {
    return Main::m_PHPServerLayer && Main::m_PHPServerLayer->isSending();
}

void ExchangePacing::RunGameTime(engine::Engine& engine, engine::ManualClock& clock, double seconds,
                                 double maxHoldSeconds) {
    const double frame = 1.0 / engine.targetFrameRate();
    bool holding = false;
    RealClock::time_point heldSince;
    // The 1e-9 absorbs rounding in the summed frame times, so a total a hair below the goal
    // doesn't cost an extra frame.
    while (engine.time().time + 1e-9 < seconds && !engine.quitRequested()) {
        const bool inFlight = ExchangeInFlight();
        // The hold is timed from the first poll that sees sending; requests that follow each other
        // with no idle poll between them share one start.
        if (inFlight && !holding) heldSince = RealClock::now();
        holding = inFlight;
        if (holding && realSecondsSince(heldSince) < maxHoldSeconds) {
            std::this_thread::sleep_for(kPollInterval);
        } else {
            clock.advance(frame);
        }
        engine.step();
    }
}

void ExchangePacing::FinishExchanges(engine::Engine& engine, double maxRealSeconds) {
    const RealClock::time_point start = RealClock::now();
    while (ExchangeInFlight() && realSecondsSince(start) < maxRealSeconds) {
        std::this_thread::sleep_for(kPollInterval);
        engine.step();
    }
}

void ExchangePacing::PauseAndFinish(engine::Engine& engine, double maxRealSeconds) {
    engine.setPaused(true);
    FinishExchanges(engine, maxRealSeconds);
}
