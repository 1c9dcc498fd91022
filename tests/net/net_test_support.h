/*
 * Converts byte strings to lowercase hex and back.
 */
#pragma once
// Hex helpers for byte-string fixtures.
#include <string>
#include <string_view>

namespace nettest {

inline std::string fromHex(std::string_view hex) {
    std::string out;
    // Reads whole pairs only, so an odd last digit is dropped.
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    return out;
}

inline std::string toHex(std::string_view bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    // Unsigned, so bytes from 0x80 up give valid indexes.
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 0xf];
    }
    return out;
}

}  // namespace nettest
