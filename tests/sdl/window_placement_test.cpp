// The remembered window placement: what comes back from the file, and what a bad file gives.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/backends/sdl/WindowPlacement.h"

using engine::sdl::WindowPlacement;

namespace {

class WindowPlacementFile : public ::testing::Test {
  protected:
    void write(const std::string& text) { std::ofstream(path) << text; }
    // Removing a file that does not exist only returns false, so a test that never wrote one is
    // still torn down cleanly.
    void TearDown() override { std::filesystem::remove(path); }
    // The process id keeps parallel runs apart and the test name keeps tests apart. Names of
    // parameterised tests contain a slash, as in NeverGivesAnUnusableWindow/notJson, which would
    // be taken as a folder, so it becomes an underscore.
    static std::string uniquePath() {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '_');
        return (std::filesystem::temp_directory_path() /
                ("pb-window-" + std::to_string(::getpid()) + "-" + name + ".json"))
            .string();
    }
    // Evaluated while the fixture is constructed, when gtest has already set the current test.
    std::string path = uniquePath();
};

TEST_F(WindowPlacementFile, ComesBackAsSaved) {
    WindowPlacement saved;
    saved.x = 40, saved.y = 60, saved.hasPosition = true;
    saved.width = 720, saved.height = 1280, saved.fullscreen = true;
    ASSERT_TRUE(saved.Save(path));
    auto loaded = WindowPlacement::Load(path);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->x, 40);
    EXPECT_EQ(loaded->y, 60);
    EXPECT_TRUE(loaded->hasPosition);
    EXPECT_EQ(loaded->width, 720);
    EXPECT_EQ(loaded->height, 1280);
    EXPECT_TRUE(loaded->fullscreen);
    // A successful save must not leave a file with the .tmp suffix beside the real one.
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

// The expected size and position flag are compared only when loads is true; the rejected cases
// fill them with zeros.
struct BadCase {
    const char* name;
    const char* text;
    bool loads;
    int width, height;
    bool hasPosition;
};

// The fixture already derives from Test, so only the parameter interface is added. TestWithParam
// would bring in a second Test base.
class WindowPlacementBad : public WindowPlacementFile, public ::testing::WithParamInterface<BadCase> {};

TEST_P(WindowPlacementBad, NeverGivesAnUnusableWindow) {
    const BadCase& c = GetParam();
    write(c.text);
    // Makes sure that a file is really there, so that a failed write cannot pass for a correctly
    // rejected one.
    ASSERT_TRUE(std::filesystem::exists(path));
    auto loaded = WindowPlacement::Load(path);
    ASSERT_EQ(loaded.has_value(), c.loads);
    if (!loaded) return;
    EXPECT_EQ(loaded->width, c.width);
    EXPECT_EQ(loaded->height, c.height);
    EXPECT_EQ(loaded->hasPosition, c.hasPosition);
}

// Unreadable text, a missing size or a size of the wrong type rejects the whole file. A size out
// of range is clamped instead: 3 becomes kMinSize and 99999999 becomes kMaxSize. An x without a y
// drops only the position and keeps the 500 x 900 size.
INSTANTIATE_TEST_SUITE_P(
    Sdl, WindowPlacementBad,
    ::testing::Values(BadCase{"notJson", "{width: 3", false, 0, 0, false},
                      BadCase{"notAnObject", "[1, 2]", false, 0, 0, false},
                      BadCase{"noSize", R"({"x": 1, "y": 2})", false, 0, 0, false},
                      BadCase{"textForNumbers", R"({"width": "big", "height": 800})", false, 0, 0, false},
                      BadCase{"tinyAndHugeAreClamped", R"({"width": 3, "height": 99999999})", true,
                              WindowPlacement::kMinSize, WindowPlacement::kMaxSize, false},
                      BadCase{"halfAPosition", R"({"width": 500, "height": 900, "x": 10})", true, 500, 900,
                              false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
