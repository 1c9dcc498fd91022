// Frame costs of the tween manager and the routine scheduler on an otherwise empty scene.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/routine/Routine.h"

namespace {

struct BenchEngine {
    BenchEngine() {
        engine::EngineConfig config;
        config.clock = clock;
        eng = std::make_unique<engine::Engine>(config);
    }
    void frame() {
        clock->advance(1.0 / 30.0);
        eng->step();
    }
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    std::unique_ptr<engine::Engine> eng;
};

// One frame of 1,000 endless value tweens, each writing its value through its setter.
void BM_TweensAdvance(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    BenchEngine b;
    std::vector<float> values(static_cast<size_t>(count));
    const engine::Ease eases[] = {engine::Ease::Linear, engine::Ease::OutQuad, engine::Ease::InOutBack,
                                  engine::Ease::OutBounce};
    for (int i = 0; i < count; ++i) {
        float* out = &values[static_cast<size_t>(i)];
        b.eng->tweens()
            .value(nullptr, 0, 1, 0.5f + 0.001f * static_cast<float>(i))
            .ease(eases[i % 4])
            .loop(i % 2 ? engine::LoopType::PingPong : engine::LoopType::Restart)
            .onUpdate([out](float v) { *out = v; });
    }
    for (auto _ : state) {
        b.frame();
        benchmark::DoNotOptimize(values.data());
    }
    if (b.eng->tweens().activeCount() != static_cast<size_t>(count)) state.SkipWithError("tweens ended");
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_TweensAdvance)->Arg(1000)->Unit(benchmark::kMicrosecond);

engine::Routine tickForever(uint64_t& ticks) {
    for (;;) {
        co_await engine::WaitNextFrame{};
        ++ticks;
    }
}

// One frame in which 10,000 routines each resume once from a next-frame wait.
void BM_RoutineResumes(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    BenchEngine b;
    uint64_t ticks = 0;
    for (int i = 0; i < count; ++i) b.eng->routines().start(tickForever(ticks));
    b.frame();
    ticks = 0;
    for (auto _ : state) b.frame();
    if (ticks != static_cast<uint64_t>(state.iterations()) * static_cast<uint64_t>(count))
        state.SkipWithError("a routine missed a frame");
    state.SetItemsProcessed(static_cast<int64_t>(ticks));
}
BENCHMARK(BM_RoutineResumes)->Arg(10000)->Unit(benchmark::kMicrosecond);

// One routine pass of 10,000 timed waits of which none is due (the cost of waiting).
void BM_RoutineTimedWaitsPending(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    BenchEngine b;
    for (int i = 0; i < count; ++i)
        b.eng->routines().start([]() -> engine::Routine { co_await engine::WaitSeconds{1e6f}; }());
    for (auto _ : state) b.frame();
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_RoutineTimedWaitsPending)->Arg(10000)->Unit(benchmark::kMicrosecond);

class Idle : public engine::Component {};

engine::Routine waitForever() {
    for (;;) co_await engine::WaitSeconds{1e6f};
}

// Destroying a screen of 2,000 objects, each with a component that owns a routine, while 1,000
// tweens run on other objects and 10,000 unowned routines wait.
void BM_DestroyBusyScreen(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        BenchEngine b;
        auto& others = b.eng->scene().root().createChild("others");
        for (int i = 0; i < 1000; ++i)
            b.eng->tweens().moveLocalX(others.createChild("t"), 100, 10).loop(engine::LoopType::PingPong);
        for (int i = 0; i < 10000; ++i) b.eng->routines().start(waitForever());
        auto& screen = b.eng->scene().root().createChild("screen");
        for (int i = 0; i < 2000; ++i) {
            auto& c = screen.createChild("w").addComponent<Idle>();
            b.eng->routines().start(waitForever(), &c);
        }
        state.ResumeTiming();
        screen.destroy();
        b.frame();
        state.PauseTiming();
        if (b.eng->routines().runningCount() != 10000) state.SkipWithError("owned routines survived");
        b.eng.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DestroyBusyScreen)->Unit(benchmark::kMillisecond);

}  // namespace
