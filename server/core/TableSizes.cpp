/*
 * Counts the rows of four game tables by scanning for row ends, without splitting cells. Loading
 * stops at the first table that fails, so a caller gets all four counts or none.
 */
#include "server/core/TableSizes.h"

#include "server/core/FileText.h"

std::optional<size_t> TableSizes::countSlots(std::string_view text) {
    // Text without a row end is still one piece. "h\r\na;b;" has four pieces, and dropping the
    // header and the last piece leaves 2 slots; a header with just its row end gives 0, not
    // nullopt.
    size_t pieces = 1;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ';') {
            ++pieces;
        } else if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++pieces;
            ++i;
        }
    }
    if (pieces < 2) return std::nullopt;
    return pieces - 2;
}

std::optional<TableSizes> TableSizes::load(const std::string& dataDir, std::string& error) {
    TableSizes sizes;
    struct Entry {
        const char* code;
        size_t* slots;
    };
    for (const Entry& entry : {Entry{"SHT", &sizes.shopSlots}, Entry{"ITM", &sizes.itemSlots},
                               Entry{"PET", &sizes.petSlots}, Entry{"WPT", &sizes.weaponSlots}}) {
        const std::string path = dataDir + "/GameTable/" + entry.code;
        std::optional<std::string> text = FileText::read(path);
        if (!text) {
            error = "cannot read " + path;
            return std::nullopt;
        }
        std::optional<size_t> slots = countSlots(*text);
        if (!slots) {
            error = path + " has no header row end";
            return std::nullopt;
        }
        *entry.slots = *slots;
    }
    return sizes;
}
