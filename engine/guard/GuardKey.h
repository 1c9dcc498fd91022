#pragma once
// The per-process secret that guarded numbers mix into their stored form.
#include <cstdint>

namespace engine {

struct GuardKey {
    uint64_t mask;   // xored with the value's bit pattern
    uint64_t check;  // salts the check word
};

// Drawn once from std::random_device on first use; every 32-bit half of the mask is non-zero, so
// no stored form equals the plain value.
const GuardKey& guardKey();

}  // namespace engine
