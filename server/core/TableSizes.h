#pragma once
// The slot counts of the game tables the server's rules depend on, read from the same text files
// the game loads ("GameTable/SHT" and friends under the data folder). A table's slot count is its
// number of rows after the header, counted the way the game's loader counts them.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

struct TableSizes {
    size_t shopSlots = 0;    // SHT: one purchase count per slot
    size_t itemSlots = 0;    // ITM: the item-count list may not be longer
    size_t petSlots = 0;     // PET: the selected pet must be a slot
    size_t weaponSlots = 0;  // WPT: every owned weapon's kind must be a slot

    // Reads DIR/GameTable/{SHT,ITM,PET,WPT}. A missing or headerless table gives nullopt and the
    // reason in `error`.
    static std::optional<TableSizes> load(const std::string& dataDir, std::string& error);
    // Slots of one table text: rows ended by "\r\n" or ";" after the header, the last piece not counted.
    static std::optional<size_t> countSlots(std::string_view tableText);
};
