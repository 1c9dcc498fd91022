/*
 * Splits table text into rows and rows into cells without copying; both splitters keep empty
 * parts.
 */
#include "game/tables/TableText.h"

std::vector<std::string_view> TableText::SplitPieces(std::string_view text) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ';') {
            pieces.push_back(text.substr(start, i - start));
            start = ++i;
        } else if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            // The piece stops before the "\r", and both characters are skipped. A "\r" without
            // "\n" stays in the cell.
            pieces.push_back(text.substr(start, i - start));
            i += 2;
            start = i;
        } else {
            ++i;
        }
    }
    // Runs even when nothing is left, so "a;" gives "a" and "".
    pieces.push_back(text.substr(start));
    return pieces;
}

TableText::Row TableText::SplitCells(std::string_view piece) {
    Row cells;
    size_t start = 0;
    for (size_t bar = piece.find('|'); bar != std::string_view::npos; bar = piece.find('|', start)) {
        cells.push_back(piece.substr(start, bar - start));
        start = bar + 1;
    }
    cells.push_back(piece.substr(start));
    return cells;
}
