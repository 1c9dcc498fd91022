/*
 * Splits state texts and converts their numbers in both directions. The parsers take a whole piece
 * or nothing, so a stray character or an overflow becomes an empty result instead of a shortened
 * number. The split functions return views into the caller's text, which must stay alive while the
 * pieces are used.
 */
#include "game/profile/StateText.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

// Plain decimal: an optional leading "-" followed by at least one digit, nothing else.
bool IsPlainInteger(std::string_view piece) {
    size_t start = (!piece.empty() && piece.front() == '-') ? 1 : 0;
    // Catches both "" (0 equals 0) and a lone "-" (1 equals 1).
    if (start == piece.size()) return false;
    for (size_t i = start; i < piece.size(); ++i) {
        if (piece[i] < '0' || piece[i] > '9') return false;
    }
    return true;
}

template <typename T>
std::optional<T> ParseInteger(std::string_view piece) {
    if (!IsPlainInteger(piece)) return std::nullopt;
    T value{};
    auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // Overflow shows up here: "2147483648" is all digits, but from_chars reports it as out of
    // range for 32 bits.
    if (error != std::errc{} || end != piece.data() + piece.size()) return std::nullopt;
    return value;
}

}  // namespace

std::vector<std::string_view> StateText::Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    while (true) {
        size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, end - start));
        // After a trailing separator start equals the text's size; substr accepts that and gives
        // the final empty piece. "a,,b" gives "a", "" and "b".
        start = end + 1;
    }
}

std::vector<std::string_view> StateText::SplitList(std::string_view text) {
    // Without this, Split would return one empty piece, which ParseInt32List rejects as a bad
    // number.
    if (text.empty()) return {};
    return Split(text, ',');
}

std::optional<int32_t> StateText::ParseInt32(std::string_view piece) {
    return ParseInteger<int32_t>(piece);
}

std::optional<int64_t> StateText::ParseInt64(std::string_view piece) {
    return ParseInteger<int64_t>(piece);
}

std::optional<double> StateText::ParseDouble(std::string_view piece) {
    if (piece.empty() || piece.front() == '+' || piece.front() == ' ') return std::nullopt;
    double value = 0;
    auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // The isfinite test is needed because from_chars also accepts "inf" and "nan".
    if (error != std::errc{} || end != piece.data() + piece.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string StateText::FormatDouble(double value) {
    char buffer[40];
    // Digits past the fifteenth are rounded away: 1/3 becomes 0.333333333333333. The longest
    // result, with sign, point and exponent, fits the buffer with room to spare.
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    return buffer;
}

std::optional<std::vector<int32_t>> StateText::ParseInt32List(const std::vector<std::string_view>& pieces,
                                                              size_t& badIndex) {
    std::vector<int32_t> numbers;
    numbers.reserve(pieces.size());
    for (size_t i = 0; i < pieces.size(); ++i) {
        auto number = ParseInt32(pieces[i]);
        if (!number) {
            // Counted from 0, and written only on failure.
            badIndex = i;
            return std::nullopt;
        }
        numbers.push_back(*number);
    }
    return numbers;
}

// An empty list gives the empty text, which SplitList turns back into no pieces.
std::string StateText::JoinNumbers(const std::vector<int64_t>& numbers) {
    std::string text;
    for (size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0) text += ',';
        text += std::to_string(numbers[i]);
    }
    return text;
}
