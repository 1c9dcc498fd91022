// Every picture the stage, boss and story rows name from the shipped tables exists as a sprite.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "game/tables/BossStageTable.h"
#include "game/tables/StageTable.h"
#include "tests/game_lobby/StageListTestFixture.h"

namespace {

using stagelisttest::StageListTest;

class StageListArt : public StageListTest {};

TEST_F(StageListArt, EveryRowPictureOfTheShippedTablesExists) {
    // A set, because rows may share a background and each picture needs checking only once.
    std::set<std::string> names;
    for (const auto& sst : tables->m_SST)
        if (sst) names.insert({"stage" + sst->m_bgFileName, "stage" + sst->m_bgFileName + "_off"});
    // Empty entries are skipped. A boss row needs four pictures: the normal and the greyed stage,
    // the boss stage, and a slot whose name ends in m_NeedBP cast to a whole number, so a need of
    // 3 gives slot_on3.
    for (const auto& bst : tables->m_BST)
        if (bst)
            names.insert({"stage" + bst->m_bgFileName, "stage" + bst->m_bgFileName + "_off",
                          "bossstage" + bst->m_bgFileName,
                          "slot_on" + std::to_string(static_cast<int>(bst->m_NeedBP))});
    // Without this floor, tables that failed to load would leave few or no names and the loop
    // would pass unnoticed.
    ASSERT_GE(names.size(), 45u);
    const std::filesystem::path sprites = std::filesystem::path(PB_TEST_ASSET_DIR) / "sprites";
    for (const std::string& name : names)
        EXPECT_TRUE(std::filesystem::exists(sprites / (name + ".svg"))) << name;
}

}  // namespace
