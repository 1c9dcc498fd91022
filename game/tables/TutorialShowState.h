#pragma once
// The tutorial's local show-state file "tutorial01": the m_isSaw flag of every story table row, in row
// order, as decimal numbers joined by "," (nothing after the last). The flags live on the rows, so
// the table manager loads them right after the tables, and the tutorial's hooks save them when they
// mark a row as shown.
#include <string>

#include "game/tables/GameTableManager.h"

class TutorialShowState {
  public:
    static constexpr const char* kFileName = "tutorial01";

    // Reads the file into the rows' m_isSaw. A missing or empty file changes nothing. Entry i, when it
    // is a whole 32-bit number (spaces around it allowed), sets row i; an entry that is not, or one
    // past the last row, is skipped. A file that was not one number per row is logged and rewritten
    // whole at once, so the hints it could not tell about count as unshown from then on. Without rows
    // (the story table failed to load) the file is left as it is.
    static void Load(TableArray<StoryTable>& rows);
    // Replaces the file's content with Text(rows). Nothing is written without rows, so a stored state
    // is never wiped by a story table that failed to load.
    static void Save(const TableArray<StoryTable>& rows);
    // The rows' flags joined by ",".
    static std::string Text(const TableArray<StoryTable>& rows);
};
