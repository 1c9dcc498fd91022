#pragma once
// Reading player-typed text as Unicode characters, for the length and character rules of nicknames
// and messages.
#include <optional>
#include <string>
#include <string_view>

class Utf8Text {
  public:
    // The code points of well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF);
    // nullopt otherwise.
    static std::optional<std::u32string> decode(std::string_view bytes);
    // U+FFFD (what a decoder puts where the sender's bytes were not UTF-8) and the noncharacters
    // U+FFFE and U+FFFF: the text did not arrive as the player typed it.
    static bool isReplacement(char32_t c) { return c >= 0xFFFD && c <= 0xFFFF; }
    // C0 and C1 control characters, DEL, and the line and paragraph separators.
    static bool isControl(char32_t c);
    // The blanks a text may not start or end with (ASCII space, tab, no-break and ideographic space).
    static bool isBlank(char32_t c);
};
