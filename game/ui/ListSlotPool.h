#pragma once
// The row pool of a scrolling list window. Rows are components (one per row object) with a
// `bool m_isUse` field; they live under the list's grid and are never destroyed: filling the
// list releases every row, then takes one row per entry, reusing free rows before creating new
// ones from the row builder.
//
// Usage in a window's fill:
//     m_Pool.ReleaseAll();
//     for (entry : entries) if (Slot* row = m_Pool.Take(name)) row->Set(entry);
//     m_Pool.Reposition();
//     m_ScrollRefresh.Arm();
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Grid.h"

template <class Slot>
class ListSlotPool {
  public:
    // Creates one row under the grid object and returns its row component (null on failure).
    using RowBuilder = std::function<Slot*(engine::GameObject& gridObject)>;

    // Every row created so far, in creation order (the grid's child order).
    std::vector<Slot*> m_SlotList;

    // The grid the rows live under and the builder of new rows. Rows already in the pool stay.
    void Attach(engine::Grid* grid, RowBuilder builder) {
        m_Grid = grid;
        m_Builder = std::move(builder);
    }
    engine::Grid* grid() const { return m_Grid; }

    // Every row becomes free (m_isUse cleared) and hidden.
    void ReleaseAll() {
        for (Slot* row : m_SlotList) {
            row->m_isUse = false;
            row->gameObject().setActive(false);
        }
    }

    // The first free row, or a new row from the builder when every row is in use. The row is
    // named `name`, marked used and shown. Null (logged) when no grid or builder is attached or
    // the builder fails.
    Slot* Take(const std::string& name) {
        Slot* row = FirstFree();
        if (!row) row = Create();
        if (!row) return nullptr;
        row->m_isUse = true;
        row->gameObject().setName(name);
        row->gameObject().setActive(true);
        return row;
    }

    // Places the shown rows in the grid's cells (nothing without a grid).
    void Reposition() {
        if (m_Grid) m_Grid->reposition();
    }

    // The rows in use, in grid order.
    std::vector<Slot*> UsedSlots() const {
        std::vector<Slot*> used;
        for (Slot* row : m_SlotList)
            if (row->m_isUse) used.push_back(row);
        return used;
    }

  private:
    Slot* FirstFree() const {
        for (Slot* row : m_SlotList)
            if (!row->m_isUse) return row;
        return nullptr;
    }

    Slot* Create() {
        if (!m_Grid || !m_Builder) {
            engine::Log::error("ListSlotPool: no grid or row builder attached; the row is not shown");
            return nullptr;
        }
        Slot* row = m_Builder(m_Grid->gameObject());
        if (!row) {
            engine::Log::error("ListSlotPool: the row builder made no row");
            return nullptr;
        }
        m_SlotList.push_back(row);
        return row;
    }

    engine::Grid* m_Grid = nullptr;
    RowBuilder m_Builder;
};
