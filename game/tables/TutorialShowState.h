#pragma once
// The tutorial's local show-state file "tutorial01": the m_isSaw flag of every story table row, in row
// order, as decimal numbers joined by "," (nothing after the last). The flags live on the rows, so
// the table manager loads them right after the tables, and the tutorial's hooks save them when they
// mark a row as shown.
#include "game/tables/GameTableManager.h"

class TutorialShowState {
  public:
    static constexpr const char* kFileName = "tutorial01";

    // Reads the file into the rows' m_isSaw. A missing or empty file changes nothing; an entry that is
    // not a 32-bit number, or one without a row, is skipped (logged).
    static void Load(TableArray<StoryTable>& rows);
    // Replaces the file's content with the rows' flags.
    static void Save(const TableArray<StoryTable>& rows);
};
