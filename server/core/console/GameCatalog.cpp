/*
 * Builds lists of names and numbers from the game tables, and turns experience into levels and
 * indices into names. Each table text is cut into rows of cells, then single columns are picked by
 * header name, so entry n of a list belongs to the nth row after the header, counting from 0.
 * Loading reports no errors: an unreadable table leaves its lists empty, and an unreadable number
 * becomes 0.
 */
#include "server/core/console/GameCatalog.h"

#include <charconv>

#include "server/core/FileText.h"

namespace {

// Always gives at least one field, so an empty row becomes a single empty cell.
std::vector<std::string> splitFields(std::string_view row) {
    std::vector<std::string> fields;
    size_t start = 0;
    for (size_t bar = row.find('|'); bar != std::string_view::npos; bar = row.find('|', start)) {
        fields.emplace_back(row.substr(start, bar - start));
        start = bar + 1;
    }
    fields.emplace_back(row.substr(start));
    return fields;
}

// from_chars leaves the value at 0 when the text has no leading number or overflows, and it stops
// at the first other character, so "12abc" gives 12.
int64_t number(const std::string& text) {
    int64_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// The column named `name` of every row after the header ("" where a row is short).
std::vector<std::string> column(const std::vector<std::vector<std::string>>& table, const std::string& name) {
    std::vector<std::string> values;
    if (table.empty()) return values;
    size_t index = 0;
    while (index < table[0].size() && table[0][index] != name) ++index;
    // Short rows still add an entry, because skipping them would shift the index of every later
    // row.
    for (size_t row = 1; row < table.size(); ++row)
        values.push_back(index < table[row].size() ? table[row][index] : std::string());
    return values;
}

std::vector<int64_t> numbers(const std::vector<std::string>& texts) {
    std::vector<int64_t> values;
    for (const std::string& text : texts) values.push_back(number(text));
    return values;
}

}  // namespace

std::vector<std::vector<std::string>> GameCatalog::rows(std::string_view text) {
    std::vector<std::vector<std::string>> table;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool semicolon = text[i] == ';';
        const bool lineEnd = text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n';
        if (!semicolon && !lineEnd) continue;
        table.push_back(splitFields(text.substr(start, i - start)));
        // Steps over the "\n" so that it does not become the first character of the next row.
        if (lineEnd) ++i;
        start = i + 1;
    }
    return table;  // the piece after the last row end is no row, as the game's loader counts
}

GameCatalog GameCatalog::load(const std::string& dataDir) {
    auto table = [&](const char* code) {
        std::optional<std::string> text = FileText::read(dataDir + "/GameTable/" + code);
        return text ? rows(*text) : std::vector<std::vector<std::string>>{};
    };
    GameCatalog catalog;
    catalog.weaponNames = column(table("WPT"), "Name_en");
    catalog.petNames = column(table("PET"), "Name_en");
    catalog.itemNames = column(table("ITM"), "Name_en");
    const auto skills = table("SKT");
    catalog.skillNames = column(skills, "Name_en");
    // An empty cell still adds an empty list, which keeps skillRunes on the same indices as
    // skillNames.
    for (const std::string& runes : column(skills, "RuneIndex")) {
        std::vector<int32_t> list;
        size_t start = 0;
        // "4,7" gives 4 and 7; a trailing comma adds a 0 for the empty piece after it. After the
        // last piece start is one past the size, which ends the loop.
        while (start <= runes.size() && !runes.empty()) {
            size_t comma = runes.find(',', start);
            if (comma == std::string::npos) comma = runes.size();
            list.push_back(static_cast<int32_t>(number(runes.substr(start, comma - start))));
            start = comma + 1;
        }
        catalog.skillRunes.push_back(list);
    }
    catalog.runeNames = column(table("RNT"), "Name_en");
    // The table is kept so that both quest lists come from one read and share their indices.
    const auto quests = table("QST");
    catalog.questTexts = column(quests, "Desc_en");
    catalog.questSizes = numbers(column(quests, "Value"));
    catalog.levelMinExp = numbers(column(table("LVT"), "MinExp"));
    catalog.weaponLevelMinExp = numbers(column(table("WPL"), "MinExp"));
    return catalog;
}

// Needs the thresholds in ascending order, since the search stops at the first one above exp. With
// 0, 100 and 300, an exp of 150 passes the first two and gives level 2. An empty list or an exp
// below the first threshold gives level 1.
int32_t GameCatalog::levelFor(const std::vector<int64_t>& minExp, int64_t exp) {
    int32_t level = 1;
    for (size_t i = 0; i < minExp.size(); ++i) {
        if (exp >= minExp[i])
            level = static_cast<int32_t>(i) + 1;
        else
            break;
    }
    return level;
}

std::string GameCatalog::nameOf(const std::vector<std::string>& names, int64_t index) {
    // The range is tested before indexing, so a negative or too large index, like an empty name,
    // falls through to a label such as "#7".
    if (index >= 0 && index < static_cast<int64_t>(names.size()) && !names[index].empty())
        return names[index];
    return "#" + std::to_string(index);
}
