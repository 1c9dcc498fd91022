/*
 * Formats a problem as one line, leaving out negative row or column numbers.
 */
#include "game/tables/TableProblem.h"

std::string TableProblem::ToString() const {
    std::string text = table;
    if (row >= 0) text += " row " + std::to_string(row);
    if (column >= 0) text += " column " + std::to_string(column);
    return text + ": " + message;
}
