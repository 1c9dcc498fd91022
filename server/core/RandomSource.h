#pragma once
// Unpredictable numbers from OpenSSL's RAND_bytes, for login keys, user ids, security and friend codes.
#include <cstdint>
#include <string>

class RandomSource {
  public:
    // A number uniform in [low, high]; throws std::runtime_error if OpenSSL has no entropy.
    static uint32_t between(uint32_t low, uint32_t high);
    // `length` decimal digits, the first never "0".
    static std::string digits(int length);
};
