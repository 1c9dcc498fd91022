/*
 * Parses hex colour text into a Color, rejecting the whole text if one digit is invalid.
 */
#include "engine/core/Math.h"

namespace engine {

namespace {
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

std::optional<Color> Color::fromHex(std::string_view hex) {
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // Alpha keeps 255 when only six digits are given.
    int channels[4] = {255, 255, 255, 255};
    for (size_t i = 0; i < hex.size(); i += 2) {
        int hi = hexDigit(hex[i]), lo = hexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // For example, "80" gives 8 * 16 + 0 = 128.
        channels[i / 2] = hi * 16 + lo;
    }
    return rgb255(channels[0], channels[1], channels[2], channels[3]);
}

}  // namespace engine
