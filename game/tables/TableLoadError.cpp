/*
 * Builds the message of a table load error and keeps its position for callers.
 */
#include "game/tables/TableLoadError.h"

#include <utility>

namespace {

std::string describe(const std::string& table, int row, int column, const std::string& reason) {
    std::string text = "table " + table;
    if (row >= 0) text += " row " + std::to_string(row) + " (slot " + std::to_string(row - 1) + ")";
    if (column >= 0) text += " column " + std::to_string(column);
    return text + ": " + reason;
}

}  // namespace

// The base class is built before the members, so describe reads table before it is moved into
// table_.
TableLoadError::TableLoadError(std::string table, int row, int column, const std::string& reason)
    : std::runtime_error(describe(table, row, column, reason)),
      table_(std::move(table)),
      row_(row),
      column_(column) {}
