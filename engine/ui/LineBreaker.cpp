/*
 * Asks libunibreak where UTF-8 text may break, then reduces its answer to one entry per byte. Each
 * allowed break is checked against the characters on both sides and dropped if it would split a
 * Hangul or katakana word or start a line with a small kana. Mandatory breaks skip those checks.
 */
#include "engine/ui/LineBreaker.h"

#include <linebreak.h>

#include <mutex>

#include "engine/ui/Utf8.h"

namespace engine {

namespace {

// Korean leaves the switch for the final return, which also serves a face value without a case.
const char* languageOf(FontFace face) {
    switch (face) {
        case FontFace::Japanese:
            return "ja";
        case FontFace::SimplifiedChinese:
        case FontFace::TraditionalChinese:
            return "zh";
        case FontFace::Korean:
            break;
    }
    return "ko";
}

bool isHangul(char32_t cp) {
    return (cp >= 0x1100 && cp <= 0x11FF) || (cp >= 0x3130 && cp <= 0x318F) ||
           (cp >= 0xA960 && cp <= 0xA97F) || (cp >= 0xAC00 && cp <= 0xD7FF);
}

// The characters of the "conditional Japanese starter" class: small kana and the long-vowel mark.
bool isSmallKanaOrProlonged(char32_t cp) {
    switch (cp) {
        case 0x3041:
        case 0x3043:
        case 0x3045:
        case 0x3047:
        case 0x3049:
        case 0x3063:
        case 0x3083:
        case 0x3085:
        case 0x3087:
        case 0x308E:
        case 0x3095:
        case 0x3096:
        case 0x30A1:
        case 0x30A3:
        case 0x30A5:
        case 0x30A7:
        case 0x30A9:
        case 0x30C3:
        case 0x30E3:
        case 0x30E5:
        case 0x30E7:
        case 0x30EE:
        case 0x30F5:
        case 0x30F6:
        case 0x30FC:
            return true;
        default:
            return (cp >= 0x31F0 && cp <= 0x31FF) || (cp >= 0xFF67 && cp <= 0xFF70);
    }
}

// Katakana spells loanwords ("ジュエル", "ダンジョン"): a label never splits one across lines.
bool isKatakana(char32_t cp) {
    return (cp >= 0x30A0 && cp <= 0x30FF) || (cp >= 0x31F0 && cp <= 0x31FF) || (cp >= 0xFF66 && cp <= 0xFF9F);
}

bool isSpace(char32_t cp) {
    return cp == ' ' || cp == '\t' || cp == 0x3000;
}

}  // namespace

std::vector<LineBreaker::Break> LineBreaker::opportunities(std::string_view text, FontFace face) {
    static std::once_flag initialised;
    std::call_once(initialised, [] { init_linebreak(); });
    std::vector<char> raw(text.size());
    set_linebreaks_utf8(reinterpret_cast<const utf8_t*>(text.data()), text.size(), languageOf(face),
                        raw.data());

    std::vector<Break> result(text.size(), Break::None);
    char32_t before = 0;
    for (size_t pos = 0; pos < text.size();) {
        size_t next = utf8::next(text, pos, &before);
        // A character's break is reported at its last byte: a three-byte kana at bytes 0 to 2 is
        // judged by raw[2], and bytes 0 and 1 keep None.
        size_t last = next - 1;
        // Stays 0 at the end of the text, which matches none of the character ranges.
        char32_t after = 0;
        if (next < text.size()) utf8::next(text, next, &after);
        if (raw[last] == LINEBREAK_MUSTBREAK) {
            result[last] = Break::Mandatory;
        } else if (raw[last] == LINEBREAK_ALLOWBREAK) {
            bool kinsoku = isSmallKanaOrProlonged(after);
            // Applies whatever the face. A break after a space survives, while one between two
            // Hangul, or between Hangul and a digit, is dropped.
            bool insideKoreanWord = !isSpace(before) && (isHangul(before) || isHangul(after));
            bool insideKatakanaWord = isKatakana(before) && isKatakana(after);
            if (!kinsoku && !insideKoreanWord && !insideKatakanaWord) result[last] = Break::Allowed;
        }
        pos = next;
    }
    // The end of the text closes a line whatever the rules above decided. Calling back() on an
    // empty vector is undefined, hence the test.
    if (!text.empty()) result.back() = Break::Mandatory;
    return result;
}

}  // namespace engine
