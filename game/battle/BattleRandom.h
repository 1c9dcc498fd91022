#pragma once

#include <cstdint>

// The one source of random draws in a battle. Every draw goes through here so that a seed
// reproduces a whole fight (tests, autoplay).
class BattleRandom {
  public:
    // A whole number in [min, maxExclusive); returns min when the range is empty.
    static int Range(int min, int maxExclusive);
    // A number in [min, max], both bounds included; returns min when max < min.
    static float Range(float min, float max);
    // Restarts the sequence: the same seed gives the same draws.
    static void Seed(uint64_t seed);
};
