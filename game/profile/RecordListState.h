#pragma once
// The state strings that keep one number per table slot (pet ranks and cards, item counts, shop
// purchase counts, quest progress): one decimal entry per slot, in slot order, comma-separated.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "game/profile/StateText.h"

class RecordListState {
  public:
    // How the number of entries of a text may differ from the number of table slots.
    enum class Count {
        Any,           // entries beyond the slots are ignored, slots beyond the entries kept
        AtMostSlots,   // a text with more entries than slots fails
        AtLeastSlots,  // a text with fewer entries than slots fails
    };

    // One entry per slot. A slot without a record is written as 0 and logged, so the entries of the
    // later slots keep their positions.
    template <typename Record, typename Getter>
    static std::string Write(const std::vector<std::unique_ptr<Record>>& table, std::string_view name,
                             Getter get) {
        std::vector<int64_t> numbers;
        numbers.reserve(table.size());
        for (size_t slot = 0; slot < table.size(); ++slot) {
            if (!table[slot]) {
                engine::Log::error(std::string(name) + ": table slot " + std::to_string(slot) +
                                   " has no record; written as 0");
                numbers.push_back(0);
                continue;
            }
            numbers.push_back(get(*table[slot]));
        }
        return StateText::JoinNumbers(numbers);
    }

    // Checks the whole text first (every entry a 32-bit number, the count rule, a record in every
    // slot it sets); then sets the slots. On a fault logs it, changes nothing and returns false.
    template <typename Record, typename Setter>
    static bool Read(std::string_view text, std::vector<std::unique_ptr<Record>>& table,
                     std::string_view name, Count rule, size_t maxLength, Setter set) {
        if (text.empty()) return true;
        auto fail = [&](const std::string& reason) {
            engine::Log::error(std::string(name) + " not loaded: " + reason);
            return false;
        };
        if (text.size() > maxLength) return fail("text longer than " + std::to_string(maxLength));
        size_t bad = 0;
        auto numbers = StateText::ParseInt32List(StateText::SplitList(text), bad);
        if (!numbers) return fail("entry " + std::to_string(bad) + " is not a 32-bit number");
        size_t entries = numbers->size();
        if (rule == Count::AtMostSlots && entries > table.size())
            return fail(std::to_string(entries) + " entries for " + std::to_string(table.size()) + " slots");
        if (rule == Count::AtLeastSlots && entries < table.size())
            return fail(std::to_string(entries) + " entries for " + std::to_string(table.size()) + " slots");
        size_t touched = entries < table.size() ? entries : table.size();
        for (size_t slot = 0; slot < touched; ++slot) {
            if (!table[slot]) return fail("table slot " + std::to_string(slot) + " has no record");
        }
        for (size_t slot = 0; slot < touched; ++slot) set(*table[slot], (*numbers)[slot]);
        return true;
    }
};
