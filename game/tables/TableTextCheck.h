#pragma once
// The text side of the table check: every language set is filled in all six languages or in none,
// a stage or story has dialogue in all six languages or in none, and every talk list ends with a
// speech line whose text holds no other command keyword and names only existing speakers.
#include <vector>

#include "game/tables/GameTableManager.h"
#include "game/tables/TableProblem.h"

class TableTextCheck {
  public:
    // Appends the problems found to `problems`; checkSpeakers is false when TKT is missing.
    static void Check(const GameTableManager& tables, bool checkSpeakers,
                      std::vector<TableProblem>& problems);
};
