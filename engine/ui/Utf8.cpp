/*
 * Reads and edits UTF-8 text by whole code points. next is the only decoder, and previous, length,
 * popBack and prefixBytes all rest on it, so they agree on where a code point starts even in
 * malformed text. append is the encoder.
 */
#include "engine/ui/Utf8.h"

namespace engine::utf8 {

namespace {
bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// The high bits of the lead byte give the length; 0 marks a byte that cannot start a sequence,
// such as a continuation byte.
int sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 0;
}
}  // namespace

size_t next(std::string_view text, size_t pos, char32_t* codePoint) {
    if (pos >= text.size()) return text.size();
    auto lead = static_cast<unsigned char>(text[pos]);
    int len = sequenceLength(lead);
    char32_t cp = kReplacement;
    // The length is checked first, because the loop below reads the following bytes without a
    // bounds check.
    bool valid = len > 0 && pos + static_cast<size_t>(len) <= text.size();
    for (int i = 1; valid && i < len; ++i) valid = isContinuation(static_cast<unsigned char>(text[pos + i]));
    if (!valid) {
        if (codePoint) *codePoint = kReplacement;
        // Only one byte is skipped, whatever length the lead promised, so a good character right
        // after it is not swallowed.
        return pos + 1;
    }
    static constexpr unsigned char kLeadMask[5] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    cp = lead & kLeadMask[len];
    // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
    for (int i = 1; i < len; ++i) cp = (cp << 6) | (static_cast<unsigned char>(text[pos + i]) & 0x3F);
    if (codePoint) *codePoint = cp;
    return pos + static_cast<size_t>(len);
}

size_t previous(std::string_view text, size_t pos) {
    if (pos == 0) return 0;
    if (pos > text.size()) pos = text.size();
    size_t start = pos - 1;
    // Step back over at most three continuation bytes to a lead byte that spans up to `pos`.
    for (size_t back = 0; back < 3 && start > 0 && isContinuation(static_cast<unsigned char>(text[start]));
         ++back)
        --start;
    // The start counts only if decoding from it ends exactly at pos; otherwise the last byte
    // stands alone. For "a" followed by a stray 0x80, next from 0 gives 1 instead of 2, so the
    // result is 1.
    if (next(text, start) == pos) return start;
    return pos - 1;
}

size_t length(std::string_view text) {
    size_t count = 0;
    for (size_t pos = 0; pos < text.size(); pos = next(text, pos)) ++count;
    return count;
}

void popBack(std::string& text) {
    text.resize(previous(text, text.size()));
}

void append(std::string& text, char32_t cp) {
    // Surrogates and values above 0x10FFFF have no valid UTF-8 form.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
    if (cp < 0x80) {
        text += static_cast<char>(cp);
    } else if (cp < 0x800) {
        // 0xE9 becomes C3 A9: the top bits go into the lead byte and the low six into the next.
        text += static_cast<char>(0xC0 | (cp >> 6));
        text += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        text += static_cast<char>(0xE0 | (cp >> 12));
        text += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (cp >> 18));
        text += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

size_t prefixBytes(std::string_view text, size_t count) {
    size_t pos = 0;
    for (size_t i = 0; i < count && pos < text.size(); ++i) pos = next(text, pos);
    return pos;
}

bool isCjk(char32_t cp) {
    return (cp >= 0x1100 && cp <= 0x11FF) ||  // Hangul Jamo
           (cp >= 0x2E80 && cp <= 0x9FFF) ||  // CJK radicals, kana, CJK ideographs
           (cp >= 0xAC00 && cp <= 0xD7AF) ||  // Hangul syllables
           (cp >= 0xF900 && cp <= 0xFAFF) ||  // CJK compatibility ideographs
           (cp >= 0xFF00 && cp <= 0xFFEF) ||  // full-width forms
           (cp >= 0x20000 && cp <= 0x2FFFF);  // CJK extensions
}

}  // namespace engine::utf8
