#pragma once
// UTF-8 helpers for code-point iteration. Malformed bytes are taken one at a time as a single
// replacement code point, so iteration always advances and never reads past the end.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes the code point starting at `pos` and returns the position just after it.
size_t next(std::string_view text, size_t pos, char32_t* codePoint = nullptr);
// Position of the code point that ends at `pos` (the start of the previous code point).
size_t previous(std::string_view text, size_t pos);
// Number of code points.
size_t length(std::string_view text);
// Removes the last code point; no-op on an empty string.
void popBack(std::string& text);
// Appends one code point.
void append(std::string& text, char32_t codePoint);
// Byte length of the first `count` code points (the whole string when it has fewer).
size_t prefixBytes(std::string_view text, size_t count);
// Scripts without spaces between words: lines may break between any two of their characters.
bool isCjk(char32_t codePoint);

}  // namespace engine::utf8
