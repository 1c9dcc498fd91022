/*
 * Converts the comma-joined count text to a vector with one entry per shop slot and back.
 */
#include "server/core/ShopBuyCounts.h"

#include <charconv>
#include <limits>

ShopBuyCounts ShopBuyCounts::parse(const std::string& text, size_t slots) {
    ShopBuyCounts counts;
    counts.counts_.assign(slots, 0);
    size_t start = 0;
    // Allowing start to equal the size reads the empty piece after a trailing comma. With 4 slots
    // "3,x,5" gives 3,0,5,0, and entries past the last slot are dropped.
    for (size_t slot = 0; slot < slots && start <= text.size() && !text.empty(); ++slot) {
        size_t comma = text.find(',', start);
        if (comma == std::string::npos) comma = text.size();
        int32_t value = 0;
        auto [end, error] = std::from_chars(text.data() + start, text.data() + comma, value);
        // The number must fill its piece, so "5x" stays 0, as does "-2".
        if (error == std::errc{} && end == text.data() + comma && value > 0) counts.counts_[slot] = value;
        start = comma + 1;
    }
    return counts;
}

void ShopBuyCounts::raise(size_t slot) {
    if (slot >= counts_.size()) counts_.resize(slot + 1, 0);
    if (counts_[slot] < std::numeric_limits<int32_t>::max()) ++counts_[slot];
}

std::string ShopBuyCounts::text() const {
    std::string out;
    for (size_t slot = 0; slot < counts_.size(); ++slot) {
        if (slot > 0) out += ',';
        out += std::to_string(counts_[slot]);
    }
    return out;
}
