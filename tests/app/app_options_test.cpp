#include <gtest/gtest.h>

#include "app/AppOptions.h"

namespace {

struct OptionCase {
    std::vector<std::string> args;
    bool ok;
    bool headless;
    std::string screenshot;
    double at;
    int width, height;
};

class AppOptionsTest : public ::testing::TestWithParam<OptionCase> {};

TEST_P(AppOptionsTest, ParsesOrRefuses) {
    const OptionCase& c = GetParam();
    AppOptionsResult r = ParseAppOptions(c.args);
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

INSTANTIATE_TEST_SUITE_P(
    CommandLines, AppOptionsTest,
    ::testing::Values(
        OptionCase{{}, true, false, "", 3.0, 450, 800},
        OptionCase{{"--headless", "--screenshot", "t.png", "--at", "2.5"}, true, true, "t.png", 2.5, 450, 800},
        // A screenshot is only taken headless, so asking for one implies it.
        OptionCase{{"--screenshot", "t.png"}, true, true, "t.png", 3.0, 450, 800},
        OptionCase{{"--size", "720x1560"}, true, false, "", 3.0, 720, 1560},
        OptionCase{{"--size", "720"}, false, false, "", 0, 0, 0},
        OptionCase{{"--size", "10x10"}, false, false, "", 0, 0, 0},
        OptionCase{{"--at", "soon"}, false, false, "", 0, 0, 0},
        OptionCase{{"--at", "-1"}, false, false, "", 0, 0, 0},
        OptionCase{{"--at", "nan"}, false, false, "", 0, 0, 0},
        OptionCase{{"--at"}, false, false, "", 0, 0, 0},
        OptionCase{{"--screenshot"}, false, false, "", 0, 0, 0},
        OptionCase{{"--fullscreen"}, false, false, "", 0, 0, 0}));

}  // namespace
