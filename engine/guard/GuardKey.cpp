/*
 * Draws the process key on first use and returns that same key afterwards.
 */
#include "engine/guard/GuardKey.h"

#include <random>

namespace engine {

namespace {

uint64_t random64(std::random_device& device) {
    return (static_cast<uint64_t>(device()) << 32) ^ static_cast<uint64_t>(device());
}

bool halvesNonZero(uint64_t value) {
    // Checks both halves because a 32-bit value is masked by the low one alone.
    return (value & 0xffffffffu) != 0 && (value >> 32) != 0;
}

GuardKey drawKey() {
    std::random_device device;
    GuardKey key{random64(device), random64(device)};
    while (!halvesNonZero(key.mask)) key.mask = random64(device);
    return key;
}

}  // namespace

const GuardKey& guardKey() {
    // Initialisation of a local static is thread-safe.
    static const GuardKey key = drawKey();
    return key;
}

}  // namespace engine
