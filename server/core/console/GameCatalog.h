#pragma once
// What the console needs of the game's tables to show a profile as a player would read it: the
// English names of weapons, pets, items, skills and runes, the quests' texts and sizes, and the
// experience each character and weapon level starts at. Read from the same GameTable files the
// game ships; a table that is missing or short leaves its names empty (the console then shows
// slot numbers), never a failure.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct GameCatalog {
    std::vector<std::string> weaponNames;          // WPT
    std::vector<std::string> petNames;             // PET
    std::vector<std::string> itemNames;            // ITM
    std::vector<std::string> skillNames;           // SKT
    std::vector<std::vector<int32_t>> skillRunes;  // SKT RuneIndex: the rune of each choice
    std::vector<std::string> runeNames;            // RNT
    std::vector<std::string> questTexts;           // QST Desc_en
    std::vector<int64_t> questSizes;               // QST Value
    std::vector<int64_t> levelMinExp;              // LVT: the experience level i + 1 starts at
    std::vector<int64_t> weaponLevelMinExp;        // WPL

    static GameCatalog load(const std::string& dataDir);

    // 1-based level for an experience (1 below the table's first row or without a table).
    static int32_t levelFor(const std::vector<int64_t>& minExp, int64_t exp);
    // The text of `index` in `names`, or "#index" when there is none.
    static std::string nameOf(const std::vector<std::string>& names, int64_t index);

    // One table text as rows of fields (the header row first), rows ended by CR LF or ";".
    static std::vector<std::vector<std::string>> rows(std::string_view text);
};
