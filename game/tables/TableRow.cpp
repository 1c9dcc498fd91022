/*
 * Reads the cells of one row as typed values. The readers fetch through Cell, which checks the
 * column, and a value that does not parse ends in Fail, which throws with the table, row and
 * column.
 */
#include "game/tables/TableRow.h"

#include <string_view>

#include "game/tables/CellParse.h"
#include "game/tables/GameTableManager.h"
#include "game/tables/TableLoadError.h"

namespace {

// Cuts long cells to 40 bytes so that a dialogue cell cannot flood the error message.
std::string quoted(std::string_view cell) {
    constexpr size_t kShown = 40;
    std::string text(cell.substr(0, kShown));
    if (cell.size() > kShown) text += "...";
    return "\"" + text + "\"";
}

}  // namespace

// The table name and the cells are views, so the strings behind them must outlive this row.
TableRow::TableRow(std::string_view table, int rowNumber, TableText::Row cells)
    : table_(table), rowNumber_(rowNumber), cells_(std::move(cells)) {}

void TableRow::Fail(int column, const std::string& reason) const {
    throw TableLoadError(std::string(table_), rowNumber_, column, reason);
}

std::string_view TableRow::Cell(int column) const {
    if (column < 0 || column >= cellCount())
        Fail(column, "the row has only " + std::to_string(cellCount()) + " cells");
    return cells_[static_cast<size_t>(column)];
}

int32_t TableRow::Int(int column) const {
    int32_t value = 0;
    std::string_view cell = Cell(column);
    if (!CellParse::Int(cell, value)) Fail(column, quoted(cell) + " is not a 32-bit integer");
    return value;
}

int64_t TableRow::Long(int column) const {
    int64_t value = 0;
    std::string_view cell = Cell(column);
    if (!CellParse::Long(cell, value)) Fail(column, quoted(cell) + " is not a 64-bit integer");
    return value;
}

float TableRow::Float(int column) const {
    float value = 0;
    std::string_view cell = Cell(column);
    if (!CellParse::Float(cell, value)) Fail(column, quoted(cell) + " is not a number");
    return value;
}

std::string TableRow::Text(int column) const {
    return std::string(Cell(column));
}

// Reads one cell per language, so a short row fails at its first missing cell: starting at column
// 10 in a row of 12 cells, the error names column 12.
LanguageSet TableRow::Languages(int column) const {
    LanguageSet set;
    for (int language = 0; language < kLanguageCount; ++language) set[language] = Text(column + language);
    return set;
}

// The list is filled in place and dropped if the split fails, so no partial list is returned.
std::vector<int> TableRow::Numbers(int column) const {
    std::vector<int> list;
    std::string_view cell = Cell(column);
    if (!GameTableManager::DotSplit(list, cell)) Fail(column, quoted(cell) + " is not a list of integers");
    return list;
}

std::vector<std::string> TableRow::Lines(int column) const {
    return GameTableManager::StringParser(Cell(column));
}

TalkLists TableRow::TalkLines(int column) const {
    TalkLists lists;
    for (int language = 0; language < kLanguageCount; ++language) lists[language] = Lines(column + language);
    return lists;
}
