/*
 * Decodes UTF-8 strictly and classifies single code points. The first byte of a sequence fixes its
 * length and top bits, each trailing byte adds six more, and one bad sequence rejects the whole
 * text.
 */
#include "server/core/Utf8Text.h"

namespace {

struct Lead {
    int trailing;
    char32_t bits;
    char32_t lowest;  // the smallest value a sequence of this length may encode
};

// Bytes 0x80 to 0xBF can only continue a sequence, and those from 0xF8 up match no pattern, so
// neither can start one.
std::optional<Lead> readLead(unsigned char byte) {
    if (byte < 0x80) return Lead{0, byte, 0};
    if ((byte & 0xE0) == 0xC0) return Lead{1, byte & 0x1Fu, 0x80};
    if ((byte & 0xF0) == 0xE0) return Lead{2, byte & 0x0Fu, 0x800};
    if ((byte & 0xF8) == 0xF0) return Lead{3, byte & 0x07u, 0x10000};
    return std::nullopt;
}

}  // namespace

std::optional<std::u32string> Utf8Text::decode(std::string_view bytes) {
    std::u32string out;
    for (size_t i = 0; i < bytes.size();) {
        std::optional<Lead> lead = readLead(static_cast<unsigned char>(bytes[i]));
        if (!lead || i + static_cast<size_t>(lead->trailing) >= bytes.size()) return std::nullopt;
        char32_t c = lead->bits;
        for (int k = 1; k <= lead->trailing; ++k) {
            auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80) return std::nullopt;
            // E2 82 AC starts with 2, becomes 0x82 and ends as 0x20AC.
            c = (c << 6) | (next & 0x3Fu);
        }
        // C1 81 yields 0x41, below the two-byte minimum of 0x80, so this overlong form is refused.
        // The upper limit matters because a four-byte sequence can hold values up to 0x1FFFFF.
        if (c < lead->lowest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
        out.push_back(c);
        i += 1 + static_cast<size_t>(lead->trailing);
    }
    return out;
}

bool Utf8Text::isControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

bool Utf8Text::isBlank(char32_t c) {
    return c == ' ' || c == '\t' || c == 0xA0 || c == 0x3000;
}
