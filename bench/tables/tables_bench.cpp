// Loading every shipped table from disk, as the table manager does once at start-up.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Log.h"
#include "game/tables/GameTableManager.h"

namespace {

void BM_LoadAllTables(benchmark::State& state) {
    // Swallows the log lines, so that writing them out is not part of the measured time; the empty
    // sink set at the end takes this one away again.
    engine::Log::setSink([](engine::LogLevel, std::string_view) {});
    const auto source = GameTableManager::FolderSource(std::string(PB_TEST_DATA_DIR) + "/GameTable");
    size_t rows = 0;
    for (auto _ : state) {
        // A new manager in each pass makes every pass load from nothing.
        GameTableManager tables;
        tables.LoadGameTable(source);
        rows = tables.m_PET.size() + tables.m_SST.size() + tables.m_TKT.size() + tables.m_STT.size();
        benchmark::DoNotOptimize(rows);
        // Shows a load error beside the timing, since a failed load could otherwise pass for a
        // fast one.
        if (!tables.LoadErrors().empty()) state.SetLabel(tables.LoadErrors().front().what());
    }
    state.counters["pet_stage_talk_story_rows"] = static_cast<double>(rows);
    engine::Log::setSink({});
}
BENCHMARK(BM_LoadAllTables)->Unit(benchmark::kMillisecond);

void BM_StringParser(benchmark::State& state) {
    std::string cell;
    // The cell of 40 repeated records is built before timing starts.
    for (int i = 0; i < 40; ++i) cell += "charindex=3\n\"speech=A line of dialogue for the benchmark\"\n";
    for (auto _ : state) benchmark::DoNotOptimize(GameTableManager::StringParser(cell));
}
BENCHMARK(BM_StringParser);

}  // namespace

BENCHMARK_MAIN();
