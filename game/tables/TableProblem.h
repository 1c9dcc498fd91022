#pragma once
// One broken invariant of the shipped tables, found by TableCheck. Row counts the header as row 0
// (data row r is slot r - 1); row and column are -1 when the problem is not in one cell.
#include <string>

struct TableProblem {
    std::string table;
    int row = -1;
    int column = -1;
    std::string message;
    bool missingTable = false;  // the table's resource does not exist

    // "PET row 3 column 7: ..." style text.
    std::string ToString() const;
};
