#pragma once
// The table text format: every "\r\n" ends a row (a ";" too, since the format first turns "\r\n"
// into ";"), every "|" ends a cell. A line feed alone stays inside its cell. Cells are views into
// the text, which must outlive the result.
#include <string_view>
#include <vector>

class TableText {
  public:
    using Row = std::vector<std::string_view>;

    // Every piece of the text split at the row ends, the header and the last piece included.
    static std::vector<std::string_view> SplitPieces(std::string_view text);
    // One piece split at every "|".
    static Row SplitCells(std::string_view piece);
};
