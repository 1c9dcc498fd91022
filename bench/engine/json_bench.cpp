// Reading a request's JSON object: the time per member must stay flat as the member count grows
// (a reader that searches its keys one by one grows with the square of the count).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/net/FlatJsonReader.h"

namespace {

std::string objectOf(int64_t members) {
    std::string json = "{";
    for (int64_t i = 0; i < members; ++i) json += (i ? ",\"m" : "\"m") + std::to_string(i) + "\":\"value\"";
    return json + "}";
}

void BM_FlatJsonMembers(benchmark::State& state) {
    const std::string json = objectOf(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(engine::FlatJsonReader::parse(json));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(BM_FlatJsonMembers)->Arg(10000)->Arg(80000)->Arg(240000)->Unit(benchmark::kMillisecond);
