/*
 * Feeds argument lists to ParseAppOptions and checks the returned AppOptionsResult, which holds
 * either parsed options or an error text. The table-driven suite runs one body over the rows: a
 * refused row has to bring a non-empty error, an accepted one has its fields compared, defaults
 * included. A separate test covers the data folder and server options, whose values the table has
 * no columns for.
 */
#include <gtest/gtest.h>

#include "app/AppOptions.h"

namespace {

// Rows are filled by position, so the field order here is part of the table. When ok is false the
// fields after it are not read, which is why refused rows carry zeros.
struct OptionCase {
    std::string name;
    std::vector<std::string> args;
    bool ok;
    bool headless;
    std::string screenshot;
    double at;
    int width, height;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in failure messages
// instead of a dump of its bytes.
void PrintTo(const OptionCase& c, std::ostream* os) {
    *os << c.name;
}

class AppOptionsTest : public ::testing::TestWithParam<OptionCase> {};

TEST_P(AppOptionsTest, ParsesOrRefuses) {
    const OptionCase& c = GetParam();
    AppOptionsResult r = ParseAppOptions(c.args);
    // Has to be an ASSERT: the lines below dereference the optional, which would be undefined on
    // an empty one.
    ASSERT_EQ(r.options.has_value(), c.ok) << r.error;
    if (!c.ok) {
        EXPECT_FALSE(r.error.empty());
        return;
    }
    EXPECT_EQ(r.options->headless, c.headless);
    EXPECT_EQ(r.options->screenshotPath, c.screenshot);
    EXPECT_DOUBLE_EQ(r.options->atSeconds, c.at);
    EXPECT_EQ(r.options->width, c.width);
    EXPECT_EQ(r.options->height, c.height);
}

// The name column becomes the test name's suffix, so it must be unique and made of letters and
// digits. Accepted rows repeat the defaults 3.0, 450 and 800 wherever their arguments leave them
// alone, so changing a default means changing those rows too. The language rows pin the upper
// bound: 5 is accepted, 6 is refused.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, AppOptionsTest,
    ::testing::Values(
        OptionCase{"NoArguments", {}, true, false, "", 3.0, 450, 800},
        OptionCase{"HeadlessScreenshotAt",
                   {"--headless", "--screenshot", "t.png", "--at", "2.5"},
                   true,
                   true,
                   "t.png",
                   2.5,
                   450,
                   800},
        // A screenshot is only taken headless, so asking for one implies it.
        OptionCase{
            "ScreenshotImpliesHeadless", {"--screenshot", "t.png"}, true, true, "t.png", 3.0, 450, 800},
        OptionCase{"Size", {"--size", "720x1560"}, true, false, "", 3.0, 720, 1560},
        OptionCase{"SizeWithoutHeight", {"--size", "720"}, false, false, "", 0, 0, 0},
        OptionCase{"SizeTooSmall", {"--size", "10x10"}, false, false, "", 0, 0, 0},
        OptionCase{"AtNotANumber", {"--at", "soon"}, false, false, "", 0, 0, 0},
        OptionCase{"AtNegative", {"--at", "-1"}, false, false, "", 0, 0, 0},
        OptionCase{"AtNaN", {"--at", "nan"}, false, false, "", 0, 0, 0},
        OptionCase{"AtWithoutValue", {"--at"}, false, false, "", 0, 0, 0},
        OptionCase{"ScreenshotWithoutFile", {"--screenshot"}, false, false, "", 0, 0, 0},
        OptionCase{"UnknownFlag", {"--fullscreen"}, false, false, "", 0, 0, 0},
        OptionCase{
            "WindowPreview", {"--headless", "--window", "OptionWindow"}, true, true, "", 3.0, 450, 800},
        // A preview is a headless screenshot; a window of the running game cannot be forced open.
        OptionCase{"WindowNeedsHeadless", {"--window", "OptionWindow"}, false, false, "", 0, 0, 0},
        OptionCase{"LanguageInRange", {"--language", "5"}, true, false, "", 3.0, 450, 800},
        OptionCase{"LanguageOutOfRange", {"--language", "6"}, false, false, "", 0, 0, 0},
        OptionCase{"LanguageNotANumber", {"--language", "ko"}, false, false, "", 0, 0, 0},
        OptionCase{"DataDirWithoutValue", {"--data-dir"}, false, false, "", 0, 0, 0},
        OptionCase{"ServerWithEmptyValue", {"--server", ""}, false, false, "", 0, 0, 0},
        OptionCase{"ServerKeyFileWithoutValue", {"--server-key-file"}, false, false, "", 0, 0, 0},
        OptionCase{"StageSpecial", {"--stage", "special"}, true, false, "", 3.0, 450, 800},
        OptionCase{"StageUnknown", {"--stage", "arena"}, false, false, "", 0, 0, 0},
        OptionCase{"StageWithoutValue", {"--stage"}, false, false, "", 0, 0, 0}),
    [](const ::testing::TestParamInfo<OptionCase>& info) { return info.param.name; });

TEST(AppOptions, TakesTheDataFolderAndTheServerSetting) {
    AppOptionsResult r = ParseAppOptions(
        {"--data-dir", "/tmp/d", "--server", "http://h:1/game", "--server-key-file", "k", "--headless"});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_EQ(r.options->dataDir, "/tmp/d");
    EXPECT_EQ(r.options->serverUrl, "http://h:1/game");
    EXPECT_EQ(r.options->serverKeyFile, "k");
    EXPECT_TRUE(r.options->headless);
}

}  // namespace
