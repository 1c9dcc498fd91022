/*
 * Converts bytes to Base64 text and back, three bytes to four characters at a time, through a
 * 24-bit group. Both directions write into a buffer sized beforehand; decode handles the last
 * group apart, since only that one may hold padding, and then trims the result.
 */
#include "engine/net/Base64.h"

#include <array>
#include <cstdint>

namespace engine {

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int8_t kInvalid = -1;

// Built at compile time and indexed by unsigned byte value. "=" is also marked invalid, which is
// how padding in the wrong place gets refused.
constexpr std::array<int8_t, 256> makeDecodeTable() {
    std::array<int8_t, 256> table{};
    for (auto& entry : table) entry = kInvalid;
    for (size_t i = 0; i < kAlphabet.size(); ++i)
        table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int8_t>(i);
    return table;
}
constexpr auto kDecode = makeDecodeTable();

bool isSpace(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

std::string Base64::encode(std::string_view bytes) {
    // Written by index into a buffer of the final size: a request's envelope is tens of kilobytes.
    std::string out((bytes.size() + 2) / 3 * 4, '=');
    char* write = out.data();
    for (size_t i = 0; i < bytes.size(); i += 3) {
        size_t count = std::min<size_t>(3, bytes.size() - i);
        uint32_t group = 0;
        for (size_t k = 0; k < 3; ++k) {
            group <<= 8;
            if (k < count) group |= static_cast<unsigned char>(bytes[i + k]);
        }
        // Writes count + 1 characters; the rest keep the "=" that filled the buffer. "Ma" gives
        // the group 0x4D6100 and "TWE", so the text is "TWE=".
        for (size_t k = 0; k <= count; ++k) write[k] = kAlphabet[(group >> (18 - 6 * k)) & 0x3f];
        write += 4;
    }
    return out;
}

std::optional<std::string> Base64::decode(std::string_view text) {
    text = trimmed(text);
    if (text.size() % 4 != 0) return std::nullopt;
    // Must come before the group count below, which would wrap around for empty text.
    if (text.empty()) return std::string();
    std::string out(text.size() / 4 * 3, '\0');
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    auto* write = reinterpret_cast<unsigned char*>(out.data());
    // Every group but the last has no padding: four table lookups, one check for an invalid one.
    const size_t fullGroups = text.size() / 4 - 1;
    for (size_t g = 0; g < fullGroups; ++g, in += 4, write += 3) {
        const int32_t a = kDecode[in[0]], b = kDecode[in[1]], c = kDecode[in[2]], d = kDecode[in[3]];
        // An invalid entry is -1, with all bits set, so a single one makes the combined value
        // negative.
        if ((a | b | c | d) < 0) return std::nullopt;
        const uint32_t group = static_cast<uint32_t>(a << 18 | b << 12 | c << 6 | d);
        write[0] = static_cast<unsigned char>(group >> 16);
        write[1] = static_cast<unsigned char>(group >> 8);
        write[2] = static_cast<unsigned char>(group);
    }
    // Gives 1 for "TWE=" and 2 for "TQ==". An "=" in third place without one in fourth counts as
    // no padding and fails the lookup below.
    const size_t padding = (in[3] == '=') + (in[3] == '=' && in[2] == '=');
    uint32_t group = 0;
    for (size_t k = 0; k < 4; ++k) {
        group <<= 6;
        // The shift has already happened, so padded places count as six zero bits.
        if (k >= 4 - padding) continue;
        const int8_t value = kDecode[in[k]];
        if (value == kInvalid) return std::nullopt;
        group |= static_cast<uint32_t>(value);
    }
    // The bits that padding discards must be zero, so every text has one decoding.
    if ((padding == 1 && (group & 0xff)) || (padding == 2 && (group & 0xffff))) return std::nullopt;
    size_t written = static_cast<size_t>(write - reinterpret_cast<unsigned char*>(out.data()));
    // The last group yields 3 - padding bytes: "TWE=" gives 0x4D6100, of which 0x4D and 0x61 are
    // kept.
    out[written++] = static_cast<char>((group >> 16) & 0xff);
    if (padding < 2) out[written++] = static_cast<char>((group >> 8) & 0xff);
    if (padding < 1) out[written++] = static_cast<char>(group & 0xff);
    out.resize(written);
    return out;
}

}  // namespace engine
