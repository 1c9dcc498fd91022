#pragma once
// Number cells: the whole cell must be the number, blanks around it and one leading "+" or "-"
// allowed. Integers are decimal; floats use "." as the decimal point and must be finite.
#include <cstdint>
#include <string_view>

class CellParse {
  public:
    static bool Int(std::string_view cell, int32_t& value);
    static bool Long(std::string_view cell, int64_t& value);
    static bool Float(std::string_view cell, float& value);
};
