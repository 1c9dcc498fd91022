// The table check: a small consistent set of tables holds; each broken invariant is reported with
// its table and row.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Log.h"
#include "game/tables/TableCheck.h"
#include "tests/game_tables/TableFixtures.h"

using namespace tablefixture;

namespace {

using Rows = std::map<std::string, std::vector<Cells>>;

// Takes the cells by value, so the caller's row is unchanged. Columns count from 0 and must
// already exist in the row, since cells are replaced and not added.
Cells With(Cells cells, std::initializer_list<std::pair<int, std::string>> changes) {
    for (const auto& [column, value] : changes) cells[static_cast<size_t>(column)] = value;
    return cells;
}

// Row i gets index i, which satisfies the rule that an index equals its slot.
std::vector<Cells> Numbered(const std::string& code, int count) {
    std::vector<Cells> rows;
    for (int i = 0; i < count; ++i) rows.push_back(ValidCells(code, i));
    return rows;
}

// The smallest set of tables in which every invariant holds.
Rows ConsistentRows() {
    // Each count and reference below fits the others, and the breakages rely on that: changing one
    // cell or dropping one row must be enough to break a rule.
    Rows rows;
    // Each grade from 1 to 5 needs a pet. Grade 5 belongs to pet 4 alone, so changing that one
    // cell leaves the grade without pets.
    const int grades[] = {1, 2, 3, 4, 5, 1};
    for (int pet = 0; pet < 6; ++pet) {
        // Pet 0 has the two different passives 0 and 1, and the other pets have -1 in those
        // columns. This gives the repeated-passive case a pair to turn into a duplicate.
        rows["PET"].push_back(With(ValidCells("PET", pet), {{1, "0"},
                                                            {2, std::to_string(grades[pet])},
                                                            {6, pet ? "-1" : "0"},
                                                            {7, pet ? "-1" : "1"},
                                                            {8, "-1"},
                                                            {9, "-1"},
                                                            {10, "-1"}}));
    }
    // Passives run from 0 to 22, so 23 is the first number that is missing.
    rows["PSV"] = Numbered("PSV", 23);
    rows["QST"] = Numbered("QST", 17);
    // Items 0 to 7 are required, so removing the last row is already an error.
    rows["ITM"] = Numbered("ITM", 8);
    rows["RNT"] = Numbered("RNT", 4);
    for (int skill = 0; skill < 4; ++skill)
        rows["SKT"].push_back(With(ValidCells("SKT", skill), {{4, "0,1,2,3"}}));
    // Levels count from 1, so slot 0 holds index 1 and slot 1 holds index 2.
    rows["LVT"] = {ValidCells("LVT", 1), ValidCells("LVT", 2)};
    rows["WPL"] = {ValidCells("WPL", 1), ValidCells("WPL", 2)};
    rows["WPT"] = Numbered("WPT", 1);
    // These rows are not numbered by slot: 0, 5 and 82 stand in slots 0, 1 and 2. Column 2
    // separates the characters, with 0, from the background 82, with 1.
    rows["TKT"] = {With(ValidCells("TKT", 0), {{2, "0"}}), With(ValidCells("TKT", 5), {{2, "0"}}),
                   With(ValidCells("TKT", 82), {{2, "1"}})};
    rows["CTT"] = Numbered("CTT", 1);
    rows["SDT"] = {{"0", "Battle", "1", "1"}, {"1", "hit", "0", "1"}};
    rows["SHT"] = {With(ValidCells("SHT", 0), {{1, "1"}, {10, "3"}})};
    // The list names speaker 0, which the rows above contain, and ends with a speech, as the check
    // demands.
    const std::string talk = "charindex=0\n\"speech=Hello\"";
    rows["SST"] = {
        With(ValidCells("SST", 0), {{2, "1"}, {3, "2"}, {6, "0"}, {7, "5"}, {8, "0"}, {16, talk}})};
    rows["BST"] = {With(ValidCells("BST", 0), {{2, "5"}, {3, "2"}, {4, "0"}, {5, "0,1"}})};
    rows["STT"] = {With(ValidCells("STT", 0), {{3, talk}})};
    return rows;
}

// Turns the cells into the text form the loader reads, so that each case passes through real
// parsing and a broken cell or row is met there.
std::map<std::string, std::string> Texts(const Rows& rows) {
    std::map<std::string, std::string> texts;
    for (const auto& [code, table] : rows) {
        std::vector<std::string> lines;
        for (const Cells& cells : table) lines.push_back(Row(cells));
        texts[code] = Table(lines);
    }
    return texts;
}

std::vector<TableProblem> Check(const std::map<std::string, std::string>& texts) {
    // The broken tables would fill the test output with log lines. The problems are read from the
    // returned list, so the log is silenced for the run and the former sink is put back.
    auto previous = engine::Log::setSink([](engine::LogLevel, std::string_view) {});
    auto problems = TableCheck::Run(Source(texts, true));
    engine::Log::setSink(previous);
    return problems;
}

// Used as the failure message, so that a failed case shows what was reported instead.
std::string Listed(const std::vector<TableProblem>& problems) {
    std::string text;
    for (const auto& problem : problems) text += problem.ToString() + "\n";
    return text;
}

TEST(TableCheck, ConsistentTablesHold) {
    const auto problems = Check(Texts(ConsistentRows()));
    EXPECT_TRUE(problems.empty()) << Listed(problems);
}

// One change to the consistent tables and the problem it has to cause.
struct Breakage {
    const char* name;
    std::function<void(Rows&)> breakRows;
    std::string table;
    // Counts from 1, so slot 1 is row 2. A problem of the whole table, such as a grade without
    // pets, has -1, and a missing row is reported under the number it would have had.
    int row;
    // Only a part of the full message, found by searching.
    std::string message;
};

std::vector<Breakage> Breakages() {
    // The numbers in the messages are not always the cell text: a 4 in the monster column is
    // reported as monster 6, and a 3 in the card column as card 6. Translated cells are reported
    // by language, so column 8 of STT, whose languages start at column 3, is language 5.
    return {
        {"IndexNotSlot", [](Rows& r) { r["PET"][1][0] = "7"; }, "PET", 2, "index 7 in slot 1"},
        {"LevelNotSlot", [](Rows& r) { r["LVT"][1][0] = "3"; }, "LVT", 2, "index 3 in slot 1"},
        {"ProfileTableHole", [](Rows& r) { r["QST"][3][1] = ""; }, "QST", 4, "slot 3 is empty"},
        {"FixedItemMissing", [](Rows& r) { r["ITM"].pop_back(); }, "ITM", 8, "items 0-7"},
        {"FourthSkillMissing", [](Rows& r) { r["SKT"].pop_back(); }, "SKT", 4, "four skills"},
        {"StageMonsterMissing", [](Rows& r) { r["SST"][0][6] = "4"; }, "SST", 1,
         "monster 6 is not a row of PET"},
        {"StageCardMissing", [](Rows& r) { r["SST"][0][8] = "3"; }, "SST", 1, "card 6 is not a row of PET"},
        {"StageLevelMissing", [](Rows& r) { r["SST"][0][3] = "5"; }, "SST", 1, "level 5 is not a row of LVT"},
        {"BossPetMissing", [](Rows& r) { r["BST"][0][2] = "6"; }, "BST", 1, "boss 6 is not a row of PET"},
        {"BossWeaponMissing", [](Rows& r) { r["BST"][0][4] = "1"; }, "BST", 1, "drop weapon 1"},
        {"BossItemMissing", [](Rows& r) { r["BST"][0][5] = "0,9"; }, "BST", 1, "drop item 9"},
        {"SkillRuneMissing", [](Rows& r) { r["SKT"][2][4] = "0,4"; }, "SKT", 3, "rune 4"},
        {"PetPassiveMissing", [](Rows& r) { r["PET"][2][6] = "23"; }, "PET", 3, "passive 23"},
        {"PetPassiveRepeated", [](Rows& r) { r["PET"][0][7] = "0"; }, "PET", 1, "passive 0 repeated"},
        {"GradeWithoutPets", [](Rows& r) { r["PET"][4][2] = "4"; }, "PET", -1, "no pet has grade 5"},
        {"EventOfferPetMissing", [](Rows& r) { r["SHT"][0][10] = "6"; }, "SHT", 1, "card pet 6"},
        {"TalkEndsWithoutSpeech", [](Rows& r) { r["STT"][0][4] = "speech=Hi\ncharindex=0"; }, "STT", 1,
         "does not end with a speech"},
        {"SpeechHoldsKeyword", [](Rows& r) { r["SST"][0][17] = "speech=a bg b"; }, "SST", 1,
         "keyword \"bg\""},
        {"NameNotTranslated", [](Rows& r) { r["PET"][3][14] = ""; }, "PET", 4, "language 3 is empty"},
        {"StoryNotTranslated", [](Rows& r) { r["STT"][0][8] = ""; }, "STT", 1, "language 5 is empty"},
        {"ThreeRunes", [](Rows& r) { r["SKT"][1][4] = "0,1,2"; }, "SKT", 2, "3 runes"},
        {"DefaultBackgroundIsCharacter", [](Rows& r) { r["TKT"][2][2] = "0"; }, "TKT", -1, "background 82"},
        {"SpeakerMissing", [](Rows& r) { r["STT"][0][5] = "charindex=4\nspeech=Hi"; }, "STT", 1, "speaker 4"},
        {"TooManyCells", [](Rows& r) { r["CTT"][0].push_back("extra"); }, "CTT", 1,
         "8 cells, the schema has 7"},
        {"SoundNameRepeated", [](Rows& r) { r["SDT"][1][1] = "Battle"; }, "SDT", 2, "repeats an earlier row"},
        {"BrokenCell", [](Rows& r) { r["WPT"][0][3] = "lots"; }, "WPT", 1, "does not load"},
    };
}

class BrokenTables : public testing::TestWithParam<Breakage> {};

TEST_P(BrokenTables, AreReported) {
    // Each case starts from a fresh copy, so breakages do not add up.
    Rows rows = ConsistentRows();
    GetParam().breakRows(rows);
    const auto problems = Check(Texts(rows));
    // Table, row and message must match in the same problem. Other problems may be listed too,
    // because one broken cell can violate several rules.
    bool found = false;
    for (const auto& problem : problems)
        found |= problem.table == GetParam().table && problem.row == GetParam().row &&
                 problem.message.find(GetParam().message) != std::string::npos;
    EXPECT_TRUE(found) << Listed(problems);
}

INSTANTIATE_TEST_SUITE_P(TableCheck, BrokenTables, testing::ValuesIn(Breakages()),
                         [](const testing::TestParamInfo<Breakage>& info) {
                             return std::string(info.param.name);
                         });

TEST(TableCheck, MissingRowEndAndMissingTable) {
    auto texts = Texts(ConsistentRows());
    // Cuts the last two characters, which end the final row of CTT, while its cells stay whole.
    texts["CTT"].resize(texts["CTT"].size() - 2);
    // The skills still list runes 0 to 3, so each of those references now points into a table that
    // does not exist.
    texts.erase("RNT");
    const auto problems = Check(texts);
    bool rowEnd = false, missing = false;
    for (const auto& problem : problems) {
        // Gathered over the whole list, since the order of the problems is not part of the test.
        rowEnd |= problem.table == "CTT" && problem.message.find("row end") != std::string::npos;
        missing |= problem.table == "RNT" && problem.missingTable;
        EXPECT_FALSE(problem.table == "SKT" && problem.message.find("rune") != std::string::npos)
            << "references into a missing table are not checked";
    }
    EXPECT_TRUE(rowEnd && missing) << Listed(problems);
}

}  // namespace
