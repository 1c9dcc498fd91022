#pragma once
// The pieces of the profile's state strings: splitting at a separator, strict decimal numbers (an
// optional "-", digits only, no blanks, within the type's range) and the general number format of
// 64-bit floats (at most 15 significant digits, "." as the decimal point).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class StateText {
  public:
    // Every piece between separators; "" gives one empty piece, "a," gives "a" and "".
    static std::vector<std::string_view> Split(std::string_view text, char separator);
    // Pieces of a comma list; the empty text gives no pieces.
    static std::vector<std::string_view> SplitList(std::string_view text);

    static std::optional<int32_t> ParseInt32(std::string_view piece);
    static std::optional<int64_t> ParseInt64(std::string_view piece);
    // A finite decimal number.
    static std::optional<double> ParseDouble(std::string_view piece);

    static std::string FormatDouble(double value);

    // Parses every piece as a 32-bit number; on the first bad piece stores its position in
    // badIndex and returns nothing.
    static std::optional<std::vector<int32_t>> ParseInt32List(const std::vector<std::string_view>& pieces,
                                                              size_t& badIndex);
    static std::string JoinNumbers(const std::vector<int64_t>& numbers);
};
