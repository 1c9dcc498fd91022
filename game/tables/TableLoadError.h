#pragma once
// The error that stops the loading of one table: a missing resource, a short row or a cell that does
// not parse. It names the table, the row (the header is row 0, data row r fills slot r - 1) and the
// column; row and column are -1 when the fault is not in a cell.
#include <stdexcept>
#include <string>

class TableLoadError : public std::runtime_error {
  public:
    TableLoadError(std::string table, int row, int column, const std::string& reason);

    const std::string& table() const { return table_; }
    int row() const { return row_; }
    int column() const { return column_; }

  private:
    std::string table_;
    int row_;
    int column_;
};
