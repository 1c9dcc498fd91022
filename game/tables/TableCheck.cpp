/*
 * Checks loaded tables against the raw text behind them and gathers broken rules as TableProblem
 * entries instead of stopping at the first. Run loads the tables and passes them to Check, which
 * builds a Checker for a single pass. The Checker first reads the text of each table code and
 * records which codes have one; later steps use that record to stay quiet about links into missing
 * tables. They then walk the filled slots and compare indexes, references, dialogue and sounds.
 * Problems keep the order of these steps, and a slot is reported as row slot + 1 because the
 * header is row 0.
 */
#include "game/tables/TableCheck.h"

#include <map>
#include <set>
#include <string>

#include "game/tables/TableText.h"
#include "game/tables/TableTextCheck.h"

namespace {

// Gives the number of cells a data row must have, by table code. CheckText reads it with at(),
// which throws std::out_of_range for an unknown code, so a code added to TableCodes needs an entry
// here too.
const std::map<std::string, int>& columnCounts() {
    static const std::map<std::string, int> counts = {
        {"ITM", ItemTable::kColumnCount},      {"SHT", ShopTable::kColumnCount},
        {"SDT", SoundDataTable::kColumnCount}, {"PET", PetTable::kColumnCount},
        {"SST", StageTable::kColumnCount},     {"BST", BossStageTable::kColumnCount},
        {"SKT", SkillTable::kColumnCount},     {"RNT", RuneTable::kColumnCount},
        {"PSV", PassiveTable::kColumnCount},   {"WPT", WeaponTable::kColumnCount},
        {"LVT", LevelTable::kColumnCount},     {"WPL", WeaponLevelTable::kColumnCount},
        {"TKT", TalkTable::kColumnCount},      {"STT", StoryTable::kColumnCount},
        {"QST", QuestTable::kColumnCount},     {"CTT", CharTalkTable::kColumnCount},
    };
    return counts;
}

// One object serves one run: Run moves the problem list out at the end, and present_ is not
// cleared.
class Checker {
  public:
    Checker(const GameTableManager& tables, const GameTableManager::TextSource& source)
        : t_(tables), source_(source) {}

    std::vector<TableProblem> Run() {
        // This loop has to come first, because it fills present_, which the load error filter,
        // Has, RequireSlots and Reference depend on.
        for (const std::string& code : GameTableManager::TableCodes()) CheckText(code);
        // Load errors of a table without text are left out, since CheckText has already reported
        // that table as missing.
        for (const TableLoadError& error : t_.LoadErrors())
            if (present_.count(error.table()))
                Add(error.table(), error.row(), error.column(),
                    std::string("does not load: ") + error.what());
        CheckSlots();
        CheckProfileSlots();
        CheckStages();
        CheckBossStages();
        CheckPets();
        CheckSkillsAndShop();
        TableTextCheck::Check(t_, Has("TKT"), problems_);
        CheckLobbyDefaults();
        CheckSounds();
        return std::move(problems_);
    }

  private:
    void Add(const std::string& table, int row, int column, std::string message) {
        problems_.push_back(TableProblem{table, row, column, std::move(message), false});
    }
    bool Has(const std::string& code) const { return present_.count(code) > 0; }

    // Works on the raw text because a loaded record no longer shows how many cells its row had.
    void CheckText(const std::string& code) {
        // A source that tests false is not called; each table then counts as missing.
        std::optional<std::string> text = source_ ? source_("GameTable/" + code) : std::nullopt;
        if (!text) {
            problems_.push_back(TableProblem{code, -1, -1, "the table resource is missing", true});
            return;
        }
        present_.insert(code);
        const int expected = columnCounts().at(code);
        // The pieces, and the cells cut from them, are views into text, so text must stay alive
        // and unchanged until the loop ends.
        const std::vector<std::string_view> pieces = TableText::SplitPieces(*text);
        // A text that ends with a row end leaves an empty last piece: "h;a;" splits into "h", "a"
        // and "". SplitPieces returns at least one piece, so back() is valid even for an empty
        // text.
        if (!pieces.back().empty())
            Add(code, static_cast<int>(pieces.size() - 1), -1,
                "the text does not end with a row end, so its last row is dropped");
        // Skips the header and the last piece; with four pieces, rows 1 and 2 are checked.
        for (size_t r = 1; r + 1 < pieces.size(); ++r) {
            const TableText::Row cells = TableText::SplitCells(pieces[r]);
            // A row with an empty first or second cell is exempt from the cell count. SplitCells
            // returns at least one cell, so only cells[1] needs the size test.
            const bool skipped = cells[0].empty() || (cells.size() > 1 && cells[1].empty());
            if (!skipped && static_cast<int>(cells.size()) != expected)
                Add(code, static_cast<int>(r), -1,
                    std::to_string(cells.size()) + " cells, the schema has " + std::to_string(expected));
        }
    }

    // Compares the index stored in each filled slot with slot + offset. With offset 0, slot 3 must
    // hold 3; with offset 1 it must hold 4. Empty slots are passed over here and are left to
    // RequireSlots.
    template <typename Record, typename Index>
    void CheckIndexColumn(const std::string& code, const TableArray<Record>& table, Index index, int offset) {
        for (size_t slot = 0; slot < table.size(); ++slot) {
            if (!table[slot]) continue;
            const int value = index(*table[slot]);
            if (value != static_cast<int>(slot) + offset)
                Add(code, static_cast<int>(slot) + 1, 0,
                    "index " + std::to_string(value) + " in slot " + std::to_string(slot) +
                        ", looked up as " + std::to_string(slot + offset));
        }
    }

    // SDT, TKT, STT and CTT are not compared by slot. LVT and WPL use offset 1 because their
    // levels start at 1 in slot 0.
    void CheckSlots() {
        CheckIndexColumn(
            "ITM", t_.m_ITM, [](const ItemTable& r) { return r.index; }, 0);
        CheckIndexColumn(
            "RNT", t_.m_RNT, [](const RuneTable& r) { return r.m_Index; }, 0);
        CheckIndexColumn(
            "WPT", t_.m_WPT, [](const WeaponTable& r) { return r.index; }, 0);
        CheckIndexColumn(
            "PET", t_.m_PET, [](const PetTable& r) { return r.m_Index; }, 0);
        CheckIndexColumn(
            "QST", t_.m_QST, [](const QuestTable& r) { return r.m_Index; }, 0);
        CheckIndexColumn(
            "PSV", t_.m_PSV, [](const PassiveTable& r) { return r.m_Index; }, 0);
        CheckIndexColumn(
            "SST", t_.m_SST, [](const StageTable& r) { return r.m_Index; }, 0);
        CheckIndexColumn(
            "BST", t_.m_BST, [](const BossStageTable& r) { return r.m_Index; }, 0);
        CheckIndexColumn(
            "SHT", t_.m_SHT, [](const ShopTable& r) { return r.index; }, 0);
        CheckIndexColumn(
            "SKT", t_.m_SKT, [](const SkillTable& r) { return r.m_Index; }, 0);
        CheckIndexColumn(
            "LVT", t_.m_LVT, [](const LevelTable& r) { return int{r.m_iLevel}; }, 1);
        CheckIndexColumn(
            "WPL", t_.m_WPL, [](const WeaponLevelTable& r) { return int{r.m_iLevel}; }, 1);
    }

    // Reports each empty slot below count, and a slot past the end of the table counts as empty.
    // Passing the table's own size therefore finds only holes, while a fixed number also catches a
    // table that is too short.
    template <typename Record>
    void RequireSlots(const std::string& code, const TableArray<Record>& table, size_t count,
                      const char* why) {
        if (!Has(code)) return;
        for (size_t slot = 0; slot < count; ++slot)
            if (slot >= table.size() || !table[slot])
                Add(code, static_cast<int>(slot) + 1, -1,
                    "slot " + std::to_string(slot) + " is empty; " + why);
    }

    void CheckProfileSlots() {
        const char* walked = "the profile state strings touch every slot";
        RequireSlots("PET", t_.m_PET, t_.m_PET.size(), walked);
        RequireSlots("QST", t_.m_QST, t_.m_QST.size(), walked);
        RequireSlots("ITM", t_.m_ITM, t_.m_ITM.size(), walked);
        RequireSlots("SHT", t_.m_SHT, t_.m_SHT.size(), walked);
        // Overlaps the ITM call above on purpose of length: with six items that call finds no
        // hole, while this one reports slots 6 and 7. A hole at slot 2 is reported by both, each
        // with its own reason.
        RequireSlots("ITM", t_.m_ITM, 8, "items 0-7 have fixed roles");
        RequireSlots("SKT", t_.m_SKT, 4, "the character information holds four skills");
        RequireSlots("LVT", t_.m_LVT, t_.m_LVT.size(), "levels are looked up by number");
        RequireSlots("WPL", t_.m_WPL, t_.m_WPL.size(), "weapon levels are looked up by number");
        RequireSlots("QST", t_.m_QST, 17, "quests 0-16 are counted by the game");
        RequireSlots("PSV", t_.m_PSV, 23, "passives 0-22 are tested by the game");
    }

    // Takes a slot number and is false for a negative index, one past the end and an empty slot
    // alike.
    template <typename Record>
    bool Exists(const TableArray<Record>& table, int index) const {
        return index >= 0 && static_cast<size_t>(index) < table.size() && table[static_cast<size_t>(index)];
    }

    // Reports an index that has no filled slot in the target table. A missing target is passed
    // over, as otherwise each link into it would add a problem to the one CheckText already gave.
    template <typename Record>
    void Reference(const std::string& from, int row, int column, const std::string& to,
                   const TableArray<Record>& table, int index, const char* what) {
        if (!Has(to) || Exists(table, index)) return;
        Add(from, row, column, std::string(what) + " " + std::to_string(index) + " is not a row of " + to);
    }

    // Levels count from 1 while slots count from 0, so level 10 is looked up in slot 9 and level 0
    // is refused.
    void Level(const std::string& from, int row, int column, int level) {
        if (!Has("LVT") || (level >= 1 && Exists(t_.m_LVT, level - 1))) return;
        Add(from, row, column, "level " + std::to_string(level) + " is not a row of LVT");
    }

    void CheckStages() {
        for (size_t slot = 0; slot < t_.m_SST.size(); ++slot) {
            const StageTable* stage = t_.m_SST[slot].get();
            if (!stage) continue;
            const int row = static_cast<int>(slot) + 1;
            // The five monsters come from one cell, so each missing one is reported at column 6. A
            // first monster of 20 tests pets 20 to 24.
            for (int monster : stage->m_SpawnNormalMonsterList)
                Reference("SST", row, 6, "PET", t_.m_PET, monster, "monster");
            Reference("SST", row, 7, "PET", t_.m_PET, stage->m_SpawnBossIndex, "boss");
            // The last card is the boss itself, so a missing boss shows up twice, at column 7 and
            // again here at column 8.
            for (int card : stage->m_DropPetCardList) Reference("SST", row, 8, "PET", t_.m_PET, card, "card");
            Level("SST", row, 2, stage->m_iMinLevel);
            Level("SST", row, 3, stage->m_iMaxLevel);
            if (stage->m_iMinLevel > stage->m_iMaxLevel) Add("SST", row, 2, "lowest level above the highest");
        }
    }

    void CheckBossStages() {
        for (size_t slot = 0; slot < t_.m_BST.size(); ++slot) {
            const BossStageTable* boss = t_.m_BST[slot].get();
            if (!boss) continue;
            const int row = static_cast<int>(slot) + 1;
            Reference("BST", row, 2, "PET", t_.m_PET, boss->m_SpawnBossIndex, "boss");
            Level("BST", row, 3, boss->m_iBossLevel);
            Reference("BST", row, 4, "WPT", t_.m_WPT, boss->m_iDropWeaponIndex, "drop weapon");
            for (int item : boss->m_iDropItemIndex)
                Reference("BST", row, 5, "ITM", t_.m_ITM, item, "drop item");
        }
    }

    void CheckPets() {
        // Collects the grades in use while the pets are walked, for the test after the loop.
        std::set<int> grades;
        for (size_t slot = 0; slot < t_.m_PET.size(); ++slot) {
            const PetTable* pet = t_.m_PET[slot].get();
            if (!pet) continue;
            const int row = static_cast<int>(slot) + 1;
            grades.insert(pet->m_iGrade);
            for (int i = 0; i < PetTable::kPassiveCount; ++i) {
                const int passive = pet->m_PassiveIndex[i];
                // A passive of -1 means no passive, so it is neither looked up nor compared for
                // repeats.
                if (passive != -1) Reference("PET", row, 6 + i, "PSV", t_.m_PSV, passive, "passive");
                // Compares only with earlier entries, so a pair is reported once, at the later
                // column. If entries 0 and 1 both hold 7, the problem is at column 7.
                for (int j = 0; j < i; ++j)
                    if (passive != -1 && pet->m_PassiveIndex[j] == passive)
                        Add("PET", row, 6 + i, "passive " + std::to_string(passive) + " repeated");
            }
            if (pet->m_iElementType < 0 || pet->m_iElementType > 4) Add("PET", row, 1, "element outside 0-4");
        }
        // Without this return, a missing PET table would add five false problems, one for each
        // grade.
        if (!Has("PET")) return;
        for (int grade = 1; grade <= 5; ++grade)
            if (!grades.count(grade)) Add("PET", -1, 2, "no pet has grade " + std::to_string(grade));
    }

    void CheckSkillsAndShop() {
        for (size_t slot = 0; slot < t_.m_SKT.size(); ++slot) {
            const SkillTable* skill = t_.m_SKT[slot].get();
            if (!skill) continue;
            // The count is tested apart from the links below, so a list of three existing runes is
            // still a problem.
            if (skill->m_RuneIndex.size() != 4)
                Add("SKT", static_cast<int>(slot) + 1, 4,
                    std::to_string(skill->m_RuneIndex.size()) + " runes; a rune choice is an entry 0-3");
            for (int rune : skill->m_RuneIndex)
                Reference("SKT", static_cast<int>(slot) + 1, 4, "RNT", t_.m_RNT, rune, "rune");
        }
        for (size_t slot = 0; slot < t_.m_SHT.size(); ++slot) {
            const ShopTable* offer = t_.m_SHT[slot].get();
            // gettype is treated as a pet slot only for event offers; other categories are not
            // looked up here.
            if (offer && offer->Category == ShopTable::kEventShop)
                Reference("SHT", static_cast<int>(slot) + 1, 10, "PET", t_.m_PET, offer->gettype, "card pet");
        }
    }

    // A new profile starts with lobby character 5 and lobby background 82.
    void CheckLobbyDefaults() {
        // Both rows would look absent if TKT had no text, which is already reported as missing.
        if (!Has("TKT")) return;
        const TalkTable* character = t_.Find_TKT_Table(5);
        const TalkTable* background = t_.Find_TKT_Table(82);
        // The null test comes first because the row is read right after it. A zero m_isBG marks a
        // character and any other value a background.
        if (!character || character->m_isBG != 0)
            Add("TKT", -1, 0, "the default lobby character 5 is not a character row");
        if (!background || background->m_isBG == 0)
            Add("TKT", -1, 0, "the default lobby background 82 is not a background row");
    }

    void CheckSounds() {
        // insert returns false in second when the name is already in the set, so the first row
        // with a name passes and each later one is reported. Empty slots add no name.
        std::set<std::string> names;
        for (size_t slot = 0; slot < t_.m_SDT.size(); ++slot)
            if (t_.m_SDT[slot] && !names.insert(t_.m_SDT[slot]->m_SoundFileName).second)
                Add("SDT", static_cast<int>(slot) + 1, 1,
                    "sound \"" + t_.m_SDT[slot]->m_SoundFileName + "\" repeats an earlier row, which wins");
    }

    const GameTableManager& t_;
    // Held by reference like the tables, so both must outlive the Checker; Check meets this by
    // using it within one statement.
    const GameTableManager::TextSource& source_;
    std::set<std::string> present_;
    std::vector<TableProblem> problems_;
};

}  // namespace

// A table that fails to load does not end the run here; CheckText still reads its text and Run
// turns the recorded load errors into problems.
std::vector<TableProblem> TableCheck::Run(const GameTableManager::TextSource& source) {
    GameTableManager tables;
    tables.LoadGameTable(source);
    return Check(tables, source);
}

// The source must return the same texts the tables were loaded from, or cell counts and rows would
// describe other data.
std::vector<TableProblem> TableCheck::Check(const GameTableManager& tables,
                                            const GameTableManager::TextSource& source) {
    return Checker(tables, source).Run();
}
