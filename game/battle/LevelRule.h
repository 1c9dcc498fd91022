#pragma once
// The level rule shared by the character and weapon levels, over any table whose rows carry
// m_iLevel and m_iMinExp in file order (row of level L is element L - 1).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"

class LevelRule {
  public:
    // The m_iLevel of the last row, walking in file order, whose minimum is not above exp; stops
    // at the first row whose minimum is. 1 below the first row or with no rows.
    template <typename Row>
    static int LevelOf(const std::vector<std::unique_ptr<Row>>& rows, int64_t exp) {
        int level = 1;
        for (const auto& row : rows) {
            if (!row) continue;
            if (int64_t{row->m_iMinExp} > exp) break;
            level = row->m_iLevel;
        }
        return level;
    }

    // The row of a level. Past the last row: the last row (levels beyond the table keep its
    // numbers). Below 1: the first row, logged once per table. Null for an empty table or an
    // empty slot.
    template <typename Row>
    static const Row* RowOf(const std::vector<std::unique_ptr<Row>>& rows, int level, const char* table) {
        if (rows.empty()) return nullptr;
        if (level < 1) {
            engine::Log::warnOnce(std::string("LevelRule.low.") + table,
                                  std::string("level below 1 asked of table ") + table + "; using level 1");
            level = 1;
        }
        const size_t slot = static_cast<size_t>(level) - 1;
        return slot < rows.size() ? rows[slot].get() : rows.back().get();
    }

    // Experience inside the level of a row: exp - minimum; 0 without a row.
    template <typename Row>
    static int64_t ExpInsideLevel(const Row* row, int64_t exp) {
        return row ? exp - int64_t{row->m_iMinExp} : 0;
    }
};
