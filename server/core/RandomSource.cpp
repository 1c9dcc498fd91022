/*
 * Draws 32-bit words from RAND_bytes and maps them onto a range without bias; digit strings take
 * one such draw per digit.
 */
#include "server/core/RandomSource.h"

#include <openssl/rand.h>

#include <stdexcept>

namespace {

uint32_t randomWord() {
    uint32_t word = 0;
    if (RAND_bytes(reinterpret_cast<unsigned char*>(&word), sizeof word) != 1)
        throw std::runtime_error("RAND_bytes failed");
    return word;
}

}  // namespace

uint32_t RandomSource::between(uint32_t low, uint32_t high) {
    if (high <= low) return low;
    // Needs 64 bits: the full range 0 to 4294967295 has a span of 2^32, which would wrap to 0 in
    // 32 bits and break the modulo.
    const uint64_t span = uint64_t{high} - low + 1;
    // Rejection sampling keeps the draw uniform: words in the incomplete last span are redrawn.
    const uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
    while (true) {
        uint64_t word = randomWord();
        if (word < limit) return static_cast<uint32_t>(low + word % span);
    }
}

std::string RandomSource::digits(int length) {
    std::string text;
    for (int i = 0; i < length; ++i) text += static_cast<char>('0' + between(i == 0 ? 1 : 0, 9));
    return text;
}
