// Malformed tables: the load of that table stops with an error naming table, row and column; the
// table stays empty, the other tables load and nothing crashes.
#include <gtest/gtest.h>

#include <random>

#include "engine/core/Log.h"
#include "game/tables/GameTableManager.h"
#include "tests/game_tables/TableFixtures.h"

using namespace tablefixture;

namespace {

// Collects Error messages while a test runs, so tests can check the log as well as LoadErrors().
// The sink captures this object, so TearDown must put the previous sink back before the fixture is
// destroyed.
class TableLoadFailure : public testing::Test {
  protected:
    void SetUp() override {
        previous_ = engine::Log::setSink([this](engine::LogLevel level, std::string_view message) {
            if (level == engine::LogLevel::Error) errors_.emplace_back(message);
        });
    }
    void TearDown() override { engine::Log::setSink(previous_); }

    engine::Log::Sink previous_;
    std::vector<std::string> errors_;
};

// One malformed table and the position its error must name. Rows count from 1 after the header and
// columns from 0; -1 in both means the text failed as a whole, before any row was read.
struct BadTable {
    const char* name;
    std::string code;
    std::string text;
    int row;
    int column;
};

// Changes a single cell of an otherwise valid row, so an error can only come from that column.
std::string WithCell(const std::string& code, int column, const std::string& value) {
    Cells cells = ValidCells(code, 0);
    cells[static_cast<size_t>(column)] = value;
    return Table({Row(cells)});
}

// The full first row proves that the table is otherwise well formed; the second lacks its last
// cell. The error therefore names row 2 and the missing column, such as 19 for the 20 columns of
// PET.
std::string Short(const std::string& code) {
    Cells cells = ValidCells(code, 0);
    cells.pop_back();
    return Table({Row(ValidCells(code, 0)), Row(cells)});
}

// "lonely" is reported at column 1, not 0, because the check for an empty cell 1 comes before
// column 0 is read as a number. The garbage row has two cells, passes that check and then fails at
// column 0. PET column 3 must be a number even though the record does not use its value.
std::vector<BadTable> BadTables() {
    return {
        {"MissingResource", "ITM", "", -1, -1},
        {"EmptyText", "SDT", "", -1, -1},
        {"SingleCellRow", "SDT", Table({"lonely"}), 1, 1},
        {"ShortPetRow", "PET", Short("PET"), 2, 19},
        {"ShortStageRow", "SST", Short("SST"), 2, 21},
        {"PetAttackNotNumber", "PET", WithCell("PET", 3, "strong"), 1, 3},
        {"IntegerOverflow", "ITM", WithCell("ITM", 2, "2147483648"), 1, 2},
        {"FloatInIntegerCell", "QST", WithCell("QST", 1, "1.5"), 1, 1},
        {"CommaDecimalPoint", "SKT", WithCell("SKT", 2, "1,5"), 1, 2},
        {"NotFiniteFloat", "SDT", WithCell("SDT", 3, "nan"), 1, 3},
        {"BadNumberList", "BST", WithCell("BST", 5, "1/2"), 1, 5},
        {"LongOverflow", "LVT", WithCell("LVT", 1, "9223372036854775808"), 1, 1},
        {"GarbageBytes", "CTT", Table({std::string("\xff\xfe|\x01\x02")}), 1, 0},
    };
}

class MalformedTables : public TableLoadFailure, public testing::WithParamInterface<BadTable> {};

TEST_P(MalformedTables, StopThatTableOnly) {
    const BadTable& bad = GetParam();
    std::map<std::string, std::string> texts;
    // An empty text would test a different failure, so the missing resource is left out here and
    // the source below answers nullopt for it.
    if (std::string(bad.name) != "MissingResource") texts[bad.code] = bad.text;
    texts["WPL"] = Table({Row(ValidCells("WPL", 1))});
    GameTableManager tables;
    auto source = Source(texts);
    // The capture copies the old source before the assignment replaces it. Capturing by reference
    // would make the lambda call itself without end.
    if (std::string(bad.name) == "MissingResource")
        source = [inner = source](std::string_view path) -> std::optional<std::string> {
            if (path == "GameTable/ITM") return std::nullopt;
            return inner(path);
        };
    tables.LoadGameTable(source);

    // Stops the test here if there is no error, since the next line reads element 0.
    ASSERT_EQ(tables.LoadErrors().size(), 1u);
    const TableLoadError& error = tables.LoadErrors()[0];
    EXPECT_EQ(error.table(), bad.code);
    EXPECT_EQ(error.row(), bad.row) << error.what();
    EXPECT_EQ(error.column(), bad.column) << error.what();
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find("table " + bad.code), std::string::npos) << errors_[0];
    EXPECT_EQ(tables.m_WPL.size(), 1u) << "the other tables still load";
}

INSTANTIATE_TEST_SUITE_P(TableLoad, MalformedTables, testing::ValuesIn(BadTables()),
                         [](const testing::TestParamInfo<BadTable>& info) {
                             return std::string(info.param.name);
                         });

// Every number column of every table rejects a word in it, with that column named; text columns
// take any text. This also proves each loader reads the columns of its schema.
TEST_F(TableLoadFailure, EveryNumberColumnRejectsAWord) {
    // A new manager for each cell keeps the errors of one column out of the next. Since the other
    // tables are header-only and load, the count is exactly 1 or 0.
    for (const auto& [code, kinds] : Schemas()) {
        for (size_t column = 0; column < kinds.size(); ++column) {
            SCOPED_TRACE(code + " column " + std::to_string(column));
            GameTableManager tables;
            tables.LoadGameTable(Source({{code, WithCell(code, static_cast<int>(column), "word")}}));
            // Number lists count as numbers too, because "word" is no valid list item.
            const bool number = kinds[column] != 't' && kinds[column] != 'x';
            ASSERT_EQ(tables.LoadErrors().size(), number ? 1u : 0u);
            if (number) {
                EXPECT_EQ(tables.LoadErrors()[0].column(), static_cast<int>(column));
            }
        }
    }
}

// The third row has a filled cell 1, so it is parsed and fails instead of being skipped as a hole.
// The two good records read before it must be thrown away as well.
TEST_F(TableLoadFailure, FailedTableStaysEmptyAndItsLookupsGiveNothing) {
    const std::string good = Row(ValidCells("PET", 0));
    GameTableManager tables;
    tables.LoadGameTable(Source({{"PET", Table({good, Row(ValidCells("PET", 1)), "1|x"})}}));
    EXPECT_TRUE(tables.m_PET.empty()) << "a table is all or nothing";
    EXPECT_EQ(tables.Find_PET_Table(0), nullptr);
}

// Without a source argument the texts come from the engine's resources. None are available here,
// so each table code must add its own error and the loop must not stop at the first.
TEST_F(TableLoadFailure, LoadingWithoutAnEngineReportsEveryTableMissing) {
    GameTableManager tables;
    tables.LoadGameTable();
    EXPECT_EQ(tables.LoadErrors().size(), GameTableManager::TableCodes().size());
}

// Counts slots including holes, so 0 means that nothing at all was kept. An unknown code makes
// at() throw, so a new table needs an entry here.
size_t SlotCount(const GameTableManager& t, const std::string& code) {
    const std::map<std::string, size_t> sizes = {
        {"ITM", t.m_ITM.size()}, {"SHT", t.m_SHT.size()}, {"SDT", t.m_SDT.size()}, {"PET", t.m_PET.size()},
        {"SST", t.m_SST.size()}, {"BST", t.m_BST.size()}, {"SKT", t.m_SKT.size()}, {"RNT", t.m_RNT.size()},
        {"PSV", t.m_PSV.size()}, {"WPT", t.m_WPT.size()}, {"LVT", t.m_LVT.size()}, {"WPL", t.m_WPL.size()},
        {"TKT", t.m_TKT.size()}, {"STT", t.m_STT.size()}, {"QST", t.m_QST.size()}, {"CTT", t.m_CTT.size()}};
    return sizes.at(code);
}

// Random texts made of the format's own characters: every table either loads or fails and stays empty.
TEST_F(TableLoadFailure, RandomTextsNeverCrash) {
    // "|" and "\n" appear twice to be drawn more often, which gives more rows with several cells.
    const std::string alphabet = "||;\r\n\n0123456789-,.\"a ";
    // A fixed seed repeats the same texts on each run with the same standard library, so a failure
    // can be reproduced.
    std::mt19937 random(20261222);
    std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> length(0, 300);
    for (int round = 0; round < 200; ++round) {
        std::map<std::string, std::string> texts;
        for (const std::string& code : GameTableManager::TableCodes()) {
            // The header is fixed because the first row is skipped; random text in its place would
            // partly go untested.
            std::string text = "h\r\n";
            for (int i = length(random); i > 0; --i) text += alphabet[pick(random)];
            texts[code] = text;
        }
        GameTableManager tables;
        tables.LoadGameTable(Source(texts));
        // Loading or failing are both accepted; what must not happen is a failed table that keeps
        // some of its records.
        for (const TableLoadError& error : tables.LoadErrors())
            EXPECT_EQ(SlotCount(tables, error.table()), 0u) << error.what();
    }
}

}  // namespace
