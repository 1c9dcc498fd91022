// The back-key rules against the built scene: a rule kept as a placeholder for a window "that comes
// later" must fail here as soon as that window is in the scene, so it cannot go stale.
#include <gtest/gtest.h>

#include <algorithm>

#include "AppTestSupport.h"
#include "game/core/BackKeyHandler.h"

namespace {

TEST(BackKeyRules, NoPlaceholderRuleNamesAComponentOfTheBuiltScene) {
    apptest::TempFolder folder;
    apptest::SceneRun run(folder.path(), PHPServerSettings{});
    run.eng.step();
    const std::vector<std::string_view> filled = Main::FilledSlots();
    ASSERT_FALSE(filled.empty());
    for (const BackKeyHandler::Rule& rule : BackKeyHandler::Rules()) {
        if (rule.applies) continue;
        EXPECT_EQ(std::find(filled.begin(), filled.end(), rule.slot), filled.end())
            << rule.slot << " is in the scene, but its back-key rule is still a placeholder";
    }
}

}  // namespace
