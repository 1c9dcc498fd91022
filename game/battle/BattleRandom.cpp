/*
 * Serves all draws from one generator, so integer and float draws advance the same sequence and
 * adding a draw anywhere shifts the later ones. The starting seed is fixed: without a Seed call,
 * each run begins with the same sequence.
 */
#include "game/battle/BattleRandom.h"

#include <random>

namespace {

std::mt19937_64& engineInstance() {
    static std::mt19937_64 engine{0x5eedba771eULL};
    return engine;
}

}  // namespace

int BattleRandom::Range(int min, int maxExclusive) {
    // An empty range uses up no draw.
    if (maxExclusive <= min) return min;
    std::uniform_int_distribution<int> draw(min, maxExclusive - 1);
    return draw(engineInstance());
}

float BattleRandom::Range(float min, float max) {
    // Written as a negation so that a NaN bound also returns min.
    if (!(max > min)) return min;
    // 24 bits of the draw give every float step of [0, 1] with both ends reachable.
    constexpr uint64_t steps = (1ULL << 24);
    const uint64_t raw = engineInstance()() % (steps + 1);
    const float unit = static_cast<float>(raw) / static_cast<float>(steps);
    const float value = min + (max - min) * unit;
    return value > max ? max : value;
}

void BattleRandom::Seed(uint64_t seed) {
    engineInstance().seed(seed);
}
