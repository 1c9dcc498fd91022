/*
 * Converts whole table cells to numbers through one shared template. A cell is trimmed, loses a
 * leading plus, and must then be consumed to its last character; on failure the caller's value is
 * left untouched.
 */
#include "game/tables/CellParse.h"

#include <charconv>
#include <cmath>
#include <system_error>
#include <type_traits>

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

template <typename T>
bool parseWhole(std::string_view text, T& value) {
    text = trimmed(text);
    // std::from_chars does not accept a plus, so "+5" is read as "5". In "+-5" the plus stays and
    // makes the parse fail.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    T parsed{};
    auto [ptr, ec] = std::from_chars(text.data(), end, parsed);
    // Rejects overflow as well as trailing text such as "12a".
    if (ec != std::errc() || ptr != end) return false;
    if constexpr (std::is_floating_point_v<T>) {
        // std::from_chars accepts "inf" and "nan" for floats.
        if (!std::isfinite(parsed)) return false;
    }
    value = parsed;
    return true;
}

}  // namespace

bool CellParse::Int(std::string_view cell, int32_t& value) {
    return parseWhole(cell, value);
}
bool CellParse::Long(std::string_view cell, int64_t& value) {
    return parseWhole(cell, value);
}
bool CellParse::Float(std::string_view cell, float& value) {
    return parseWhole(cell, value);
}
