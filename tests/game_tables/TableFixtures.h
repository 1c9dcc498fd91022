#pragma once
// Small table texts built in code: rows of cells joined by "|", rows ended by "\r\n" after a header.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/tables/GameTableManager.h"

namespace tablefixture {

using Cells = std::vector<std::string>;

inline std::string Row(const Cells& cells) {
    std::string row;
    for (size_t i = 0; i < cells.size(); ++i) row += (i ? "|" : "") + cells[i];
    return row;
}

// A header row, then each data row, every row ended by "\r\n".
inline std::string Table(const std::vector<std::string>& rows) {
    std::string text = "header\r\n";
    for (const std::string& row : rows) text += row + "\r\n";
    return text;
}

// Column kinds per table: i 32-bit integer, l 64-bit integer, f float, t text, n number list,
// x text list. Six letters in a row are a language set.
inline const std::map<std::string, std::string>& Schemas() {
    static const std::map<std::string, std::string> schemas = {
        {"ITM", "iiittttttttttttt"},
        {"SHT", "iittttttiiiitttttttitttttt"},
        {"SDT", "itif"},
        {"PET", "iiiifiiiiiittttttttt"},
        {"SST", "iiiiiiiiitttttttxxxxxx"},
        {"BST", "iiiiiniiittttttt"},
        {"SKT", "iiffnftttttttttttttt"},
        {"RNT", "iittttttttttttt"},
        {"PSV", "ittttttttttttt"},
        {"WPT", "iiifiifittttttt"},
        {"LVT", "illiiiiiii"},
        {"WPL", "illi"},
        {"TKT", "iiiitttttttt"},
        {"STT", "ittxxxxxx"},
        {"QST", "iiittttttt"},
        {"CTT", "itttttt"},
    };
    return schemas;
}

// A well-formed row of a table with `index` in column 0 and its column number in every other
// integer column.
inline Cells ValidCells(const std::string& code, int index) {
    Cells cells;
    const std::string& kinds = Schemas().at(code);
    for (size_t column = 0; column < kinds.size(); ++column) {
        switch (kinds[column]) {
            case 'i':
            case 'l':
                cells.push_back(std::to_string(column == 0 ? index : static_cast<int>(column)));
                break;
            case 'f':
                cells.push_back("0.5");
                break;
            case 'n':
                cells.push_back("0,1");
                break;
            case 'x':
                cells.push_back("\"speech=hello\"");
                break;
            default:
                cells.push_back("text" + std::to_string(column));
                break;
        }
    }
    return cells;
}

// A source serving the given texts by code; every other table is a valid header-only table.
inline GameTableManager::TextSource Source(std::map<std::string, std::string> texts,
                                           bool othersMissing = false) {
    return [texts = std::move(texts), othersMissing](std::string_view path) -> std::optional<std::string> {
        const std::string code(path.substr(path.rfind('/') + 1));
        auto found = texts.find(code);
        if (found != texts.end()) return found->second;
        if (othersMissing) return std::nullopt;
        return Table({});
    };
}

}  // namespace tablefixture
