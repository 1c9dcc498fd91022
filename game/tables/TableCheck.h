#pragma once
// Proves the invariants the game relies on in a set of tables, loaded through the game's own
// loaders: every table loads; data rows have the schema's cell count and the text ends
// with a row end; the index column equals the slot in every table looked up by slot (the level
// column equals slot + 1 in LVT and WPL); the tables the profile state strings walk (PET, QST, ITM,
// SHT, skills 0-3, items 0-7) have no empty slot; every cross-reference points to an existing row
// (stage monsters, bosses, cards and levels, boss-stage pets, weapons, items and levels, skill runes,
// pet passives, event offers' pets); every skill offers four runes; the profile's default lobby
// character (5) and background (82) exist; every grade 1-5 has pets; sound names are unique; and
// the text checks of TableTextCheck hold.
#include <vector>

#include "game/tables/GameTableManager.h"
#include "game/tables/TableProblem.h"

class TableCheck {
  public:
    // Loads every table from the source and returns every problem found (empty when all hold).
    // A missing table is reported (missingTable set) and the checks that need it are skipped.
    static std::vector<TableProblem> Run(const GameTableManager::TextSource& source);
    // The checks on tables already loaded into `tables` (texts: the raw text per table code, for
    // the cell counts; a code without text is treated as missing).
    static std::vector<TableProblem> Check(const GameTableManager& tables,
                                           const GameTableManager::TextSource& source);
};
