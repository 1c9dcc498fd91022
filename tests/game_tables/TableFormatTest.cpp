// The table text format: rows, cells, skipped rows, number lists and text lists.
#include <gtest/gtest.h>

#include "game/tables/GameTableManager.h"
#include "game/tables/TableText.h"
#include "tests/game_tables/TableFixtures.h"

using namespace tablefixture;

namespace {

// Cells follow the SDT schema "itif": index, name, integer, float. The last two are fixed because
// these tests look only at the index and the name.
std::string SoundRow(int index, const std::string& name) {
    return Row({std::to_string(index), name, "0", "1"});
}

// A skipped row still takes its slot, so a row's position and not its index cell decides where its
// record lands. The two skip rules differ: one row is blank, the other has cells but nothing in
// cell 1.
TEST(TableFormat, SlotsFollowRowsAndEmptyKeyCellsLeaveHoles) {
    const std::string text = Table({SoundRow(0, "a"), "", Row({"1", "", "0", "1"}), SoundRow(3, "d")});
    const auto table = GameTableManager::ParseTable<SoundDataTable>("SDT", text);
    ASSERT_EQ(table.size(), 4u);
    EXPECT_EQ(table[0]->m_SoundFileName, "a");
    EXPECT_EQ(table[1], nullptr);  // blank line
    EXPECT_EQ(table[2], nullptr);  // empty cell 1
    ASSERT_NE(table[3], nullptr);
    EXPECT_EQ(table[3]->m_SoundFileName, "d");
}

// Table() ends its rows with "\r\n", but the appended "1|b|0|1" has no ending, so the parser drops
// it without an error.
TEST(TableFormat, TextWithoutFinalRowEndLosesItsLastRow) {
    std::string text = Table({SoundRow(0, "a")}) + SoundRow(1, "b");
    const auto table = GameTableManager::ParseTable<SoundDataTable>("SDT", text);
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(table[0]->m_SoundFileName, "a");
}

TEST(TableFormat, HeaderOnlyTableIsEmpty) {
    EXPECT_TRUE(GameTableManager::ParseTable<SoundDataTable>("SDT", "h|h|h|h\r\n").empty());
}

// "0|two\nlines|0|1;1|after|0|1" is one row to the fixture but two to the parser, because ";" ends
// a row just as "\r\n" does.
TEST(TableFormat, LineFeedStaysInCellAndSemicolonEndsRow) {
    const std::string text = Table({Row({"0", "two\nlines", "0", "1"}) + ";" + SoundRow(1, "after")});
    const auto table = GameTableManager::ParseTable<SoundDataTable>("SDT", text);
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[0]->m_SoundFileName, "two\nlines");
    EXPECT_EQ(table[1]->m_SoundFileName, "after");
}

// Only the pair "\r\n" splits. In "c\r\r\n" the first "\r" stays with the piece and the second one
// joins the "\n". The unterminated "d" is still returned here; dropping such a tail happens later,
// in ParseTable.
TEST(TableFormat, CarriageReturnAloneDoesNotEndRow) {
    const auto pieces = TableText::SplitPieces("a\rb\r\nc\r\r\nd");
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[0], "a\rb");
    EXPECT_EQ(pieces[1], "c\r");
    EXPECT_EQ(pieces[2], "d");
}

// Three separators give four cells, so a trailing "|" yields an empty last cell instead of
// vanishing.
TEST(TableFormat, CellsAreNotTrimmedOrUnquoted) {
    const auto cells = TableText::SplitCells(" a |\"b\"||");
    EXPECT_EQ(cells, (TableText::Row{" a ", "\"b\"", "", ""}));
}

struct NumberListCase {
    const char* cell;
    bool ok;
    std::vector<int> list;
};

class NumberLists : public testing::TestWithParam<NumberListCase> {};

// The list starts with 99 so that a stale element would show: DotSplit must replace the old
// content on success and leave the list empty on failure.
TEST_P(NumberLists, SplitAtCommas) {
    std::vector<int> list = {99};
    EXPECT_EQ(GameTableManager::DotSplit(list, GetParam().cell), GetParam().ok);
    EXPECT_EQ(list, GetParam().list);
}

// An empty cell is a valid empty list, while an empty item between or after commas is an error.
// Failure discards the items already read, as "1,x" shows, and 2147483648 fails for being one
// above the 32-bit maximum.
INSTANTIATE_TEST_SUITE_P(TableFormat, NumberLists,
                         testing::Values(NumberListCase{"", true, {}}, NumberListCase{"7", true, {7}},
                                         NumberListCase{"1,-2,30", true, {1, -2, 30}},
                                         NumberListCase{"1,,2", false, {}}, NumberListCase{"1,", false, {}},
                                         NumberListCase{"1,x", false, {}},
                                         NumberListCase{"2147483648", false, {}}));

struct TextListCase {
    const char* name;
    const char* cell;
    std::vector<std::string> lines;
};

class TextLists : public testing::TestWithParam<TextListCase> {};

// Quotes are removed before the length is checked, so a line of two quotes counts as empty and is
// dropped. Length is counted in characters: a single three-byte character is dropped, two of them
// are kept.
TEST_P(TextLists, KeepLinesLongerThanOneCharacter) {
    EXPECT_EQ(GameTableManager::StringParser(GetParam().cell), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(TableFormat, TextLists,
                         testing::Values(TextListCase{"FourLineExample",
                                                      "x\n\"speech=Hello\"\ny\ncharindex=2",
                                                      {"speech=Hello", "charindex=2"}},
                                         TextListCase{"Empty", "", {}},
                                         TextListCase{"QuotesOnlyLineDropped", "\"\"\nok", {"ok"}},
                                         TextListCase{"QuoteInsideRemoved", "a\"b\"c", {"abc"}},
                                         TextListCase{"OneWideCharacterDropped",
                                                      "\xEC\x95\x88\n\xEC\x95\x88\xEB\x85\x95",
                                                      {"\xEC\x95\x88\xEB\x85\x95"}}),
                         [](const testing::TestParamInfo<TextListCase>& info) {
                             // The name becomes part of the test's name, so it must be unique in
                             // the list and hold only letters, digits and underscores.
                             return std::string(info.param.name);
                         });

// Rows count from 1 after the header and columns from 0, so "loud" in the second data row is
// reported as row 2, column 3.
TEST(TableFormat, ErrorNamesTableRowAndColumn) {
    const std::string text = Table({SoundRow(0, "a"), Row({"1", "b", "0", "loud"})});
    try {
        GameTableManager::ParseTable<SoundDataTable>("SDT", text);
        FAIL() << "a bad float loaded";
    } catch (const TableLoadError& error) {
        EXPECT_EQ(error.table(), "SDT");
        EXPECT_EQ(error.row(), 2);
        EXPECT_EQ(error.column(), 3);
        EXPECT_NE(std::string(error.what()).find("\"loud\""), std::string::npos) << error.what();
    }
}

}  // namespace
