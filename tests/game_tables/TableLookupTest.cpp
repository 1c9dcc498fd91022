// Lookups: direct slots (levels from 1), linear searches, and the level for an experience total.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/tables/GameTableManager.h"
#include "tests/game_tables/TableFixtures.h"

using namespace tablefixture;

namespace {

// Column 2 is the lowest experience total of the level, the value LevelForExp compares with.
Cells LevelCells(int level, long long minExp) {
    Cells cells = ValidCells("LVT", level);
    cells[2] = std::to_string(minExp);
    return cells;
}

Cells TalkCells(int index) {
    return ValidCells("TKT", index);
}

// Column 10 lands in the record's gettype field and is what the pack lookup matches.
Cells ShopCells(int index, int pack) {
    Cells cells = ValidCells("SHT", index);
    cells[10] = std::to_string(pack);
    return cells;
}

// Loads five small tables, with a blank row in four of them so that lookups meet holes; the rest
// are header-only. The log is silenced because the failed lookups here are intended.
class TableLookup : public testing::Test {
  protected:
    void SetUp() override {
        previous_ = engine::Log::setSink([](engine::LogLevel, std::string_view) {});
        tables_.LoadGameTable(Source({
            {"LVT", Table({Row(LevelCells(1, 0)), Row(LevelCells(2, 100)), Row(LevelCells(3, 250))})},
            {"TKT", Table({Row(TalkCells(5)), "", Row(TalkCells(82)), Row(TalkCells(5))})},
            {"SHT", Table({Row(ShopCells(0, 7)), "", Row(ShopCells(2, 9)), Row(ShopCells(3, 9))})},
            {"SDT", Table({Row({"0", "Battle", "1", "0.8"}), "", Row({"2", "hit", "0", "1"})})},
            {"ITM", Table({Row(ValidCells("ITM", 0)), "", Row(ValidCells("ITM", 2))})},
        }));
        ASSERT_TRUE(tables_.LoadErrors().empty());
    }
    void TearDown() override { engine::Log::setSink(previous_); }

    engine::Log::Sink previous_;
    GameTableManager tables_;
};

// Level n sits in slot n - 1, so level 3 is the last of three slots and level 4 is outside.
// INT32_MIN is tried because subtracting 1 from it would overflow an int.
TEST_F(TableLookup, LevelsCountFromOne) {
    ASSERT_NE(tables_.Find_LVT_Table(1), nullptr);
    EXPECT_EQ(tables_.Find_LVT_Table(1)->m_iLevel, 1);
    EXPECT_EQ(tables_.Find_LVT_Table(3)->m_iLevel, 3);
    EXPECT_EQ(tables_.Find_LVT_Table(0), nullptr);
    EXPECT_EQ(tables_.Find_LVT_Table(4), nullptr);
    EXPECT_EQ(tables_.Find_LVT_Table(INT32_MIN), nullptr);
    EXPECT_EQ(tables_.Find_WPL_Table(1), nullptr) << "WPL is empty";
}

// The blank second row keeps slot 1 empty, which is why item 2 is still found at slot 2. A hole
// and an index outside the array give the same null result.
TEST_F(TableLookup, DirectSlotsOutsideTheArrayGiveNothing) {
    EXPECT_NE(tables_.Find_ITM_Table(0), nullptr);
    EXPECT_EQ(tables_.Find_ITM_Table(1), nullptr) << "hole";
    EXPECT_EQ(tables_.Find_ITM_Table(2)->index, 2);
    for (int index : {-1, 3, INT32_MAX}) EXPECT_EQ(tables_.Find_ITM_Table(index), nullptr) << index;
    EXPECT_EQ(tables_.Find_PET_Table(0), nullptr) << "empty table";
}

// QST has no rows, so 40 and 41 are both out of range and only the first may warn. This sink is
// not reset here: previous_ still holds the one saved in SetUp, and TearDown restores it.
TEST_F(TableLookup, OutOfRangeIsLoggedOncePerTable) {
    std::vector<std::string> warnings;
    engine::Log::setSink([&](engine::LogLevel level, std::string_view message) {
        if (level == engine::LogLevel::Warning) warnings.emplace_back(message);
    });
    tables_.Find_QST_Table(40);
    tables_.Find_QST_Table(41);
    ASSERT_EQ(warnings.size(), 1u);  // no other test looks outside QST
    EXPECT_NE(warnings[0].find("QST"), std::string::npos);
}

// The search compares the index cell and not the slot: 82 is found in slot 2, past the hole in
// slot 1. Index 5 occurs in slots 0 and 3, and the lower slot wins.
TEST_F(TableLookup, TalkRowsByTheirOwnIndexFirstMatch) {
    ASSERT_NE(tables_.Find_TKT_Table(82), nullptr);
    EXPECT_EQ(tables_.Find_TKT_Table(82), tables_.m_TKT[2].get());
    EXPECT_EQ(tables_.Find_TKT_Table(5), tables_.m_TKT[0].get());
    EXPECT_EQ(tables_.Find_TKT_Table(1), nullptr);
}

// Pack 9 is in slots 2 and 3 and the first is returned. Pack 8 matches nothing, so that search
// passes the hole and runs to the end.
TEST_F(TableLookup, ShopByPackFirstMatch) {
    EXPECT_EQ(tables_.Find_SHT_TableByPackIndex(9), tables_.m_SHT[2].get());
    EXPECT_EQ(tables_.Find_SHT_TableByPackIndex(7), tables_.m_SHT[0].get());
    EXPECT_EQ(tables_.Find_SHT_TableByPackIndex(8), nullptr);
}

TEST_F(TableLookup, SoundsByExactName) {
    ASSERT_NE(tables_.Find_SDT_Table("hit"), nullptr);
    EXPECT_EQ(tables_.Find_SDT_Table("hit")->m_iIndex, 2);
    EXPECT_FLOAT_EQ(tables_.Find_SDT_Table("Battle")->m_fDefaultVolume, 0.8f);
    EXPECT_EQ(tables_.Find_SDT_Table("battle"), nullptr);
    EXPECT_EQ(tables_.Find_SDT_Table("nosuchsound"), nullptr);
    EXPECT_EQ(tables_.Find_SDT_Table(""), nullptr);
}

// The result is the highest level whose minimum does not exceed the total. With minimums 0, 100
// and 250, a total of 249 gives level 2 and 250 gives 3. Totals below the first minimum give level
// 1, those beyond the last stay at the top level, and 1 << 40 checks that totals are not cut to 32
// bits.
TEST_F(TableLookup, LevelForExperience) {
    const std::pair<long long, int> cases[] = {{-5, 1},  {0, 1},   {99, 1},       {100, 2},
                                               {249, 2}, {250, 3}, {1LL << 40, 3}};
    for (auto [exp, level] : cases) EXPECT_EQ(tables_.LevelForExp(exp), level) << exp;
}

}  // namespace
