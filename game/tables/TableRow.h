#pragma once
// One data row of a table with typed cell readers. Every reader throws TableLoadError naming the
// table, row and column when the cell is missing (short row) or does not parse as its type.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/tables/TableText.h"
#include "game/tables/TableTypes.h"

class TableRow {
  public:
    // rowNumber counts the header as row 0; the row fills slot rowNumber - 1.
    TableRow(std::string_view table, int rowNumber, TableText::Row cells);

    int cellCount() const { return static_cast<int>(cells_.size()); }
    int rowNumber() const { return rowNumber_; }
    std::string_view table() const { return table_; }

    // Decimal 32-bit integer (an optional sign, surrounding blanks allowed).
    int32_t Int(int column) const;
    // Decimal 64-bit integer.
    int64_t Long(int column) const;
    // Decimal float with "." as the decimal point.
    float Float(int column) const;
    // The cell unchanged.
    std::string Text(int column) const;
    // Six consecutive cells from `column`.
    LanguageSet Languages(int column) const;
    // A "," separated list of 32-bit integers; the empty cell gives an empty list.
    std::vector<int> Numbers(int column) const;
    // The cell's dialogue lines (GameTableManager::StringParser).
    std::vector<std::string> Lines(int column) const;
    // Six consecutive text-list cells from `column`.
    TalkLists TalkLines(int column) const;

    [[noreturn]] void Fail(int column, const std::string& reason) const;

  private:
    std::string_view Cell(int column) const;

    std::string_view table_;
    int rowNumber_;
    TableText::Row cells_;
};
