// The headless soak run: its command line, and a short run that plays for real against the embedded
// server, gives the same summary twice for one seed, the summary recorded in the tests, and logs
// nothing.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "app/AppOptions.h"
#include "app/autoplay/AutoplayRun.h"
#include "engine/backends/sdl/SdlSystem.h"

namespace {

// As in the other option table, rows are positional, and gameSeconds and seed are read only when
// ok is true.
struct AutoplayOptionCase {
    std::string name;
    std::vector<std::string> args;
    bool ok;
    double gameSeconds;
    uint64_t seed;
};

void PrintTo(const AutoplayOptionCase& c, std::ostream* os) {
    *os << c.name;
}

class AutoplayOptions : public ::testing::TestWithParam<AutoplayOptionCase> {};

TEST_P(AutoplayOptions, ParseOrRefuse) {
    const AutoplayOptionCase& c = GetParam();
    AppOptionsResult r = ParseAppOptions(c.args);
    ASSERT_EQ(r.options.has_value(), c.ok) << r.error;
    if (!c.ok) {
        EXPECT_FALSE(r.error.empty());
        return;
    }
    // Both flags are expected for each accepted row, also for DrawnWithScreenshot, which passes no
    // --headless and gets it from --screenshot.
    EXPECT_TRUE(r.options->autoplay);
    EXPECT_TRUE(r.options->headless);
    EXPECT_DOUBLE_EQ(r.options->gameSeconds, c.gameSeconds);
    EXPECT_EQ(r.options->seed, c.seed);
}

// The seed rows mark the edge of 64 bits: 18446744073709551615 equals UINT64_MAX and is accepted,
// one more is refused. "-3" has a row of its own because C's unsigned conversions accept a minus
// sign and wrap the value. "7x" makes sure that digits followed by other text do not count as a
// number.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, AutoplayOptions,
    ::testing::Values(
        AutoplayOptionCase{"Defaults", {"--headless", "--autoplay"}, true, 1800, 1},
        AutoplayOptionCase{
            "SecondsAndSeed",
            {"--headless", "--autoplay", "--game-seconds", "120", "--seed", "18446744073709551615"},
            true,
            120,
            UINT64_MAX},
        AutoplayOptionCase{"NeedsHeadless", {"--autoplay"}, false, 0, 0},
        AutoplayOptionCase{
            "WithoutPetsNeedsAutoplay", {"--headless", "--autoplay-without-pets"}, false, 0, 0},
        AutoplayOptionCase{"DrawnWithScreenshot", {"--autoplay", "--screenshot", "a.png"}, true, 1800, 1},
        AutoplayOptionCase{"NoWindowAlongside", {"--headless", "--autoplay", "--window", "X"}, false, 0, 0},
        AutoplayOptionCase{"NoStageAlongside", {"--headless", "--autoplay", "--stage", "boss"}, false, 0, 0},
        AutoplayOptionCase{"ZeroSeconds", {"--headless", "--autoplay", "--game-seconds", "0"}, false, 0, 0},
        AutoplayOptionCase{
            "SecondsNotANumber", {"--headless", "--autoplay", "--game-seconds", "long"}, false, 0, 0},
        AutoplayOptionCase{
            "SecondsWithoutValue", {"--headless", "--autoplay", "--game-seconds"}, false, 0, 0},
        AutoplayOptionCase{"NegativeSeed", {"--headless", "--autoplay", "--seed", "-3"}, false, 0, 0},
        AutoplayOptionCase{
            "SeedTooLarge", {"--headless", "--autoplay", "--seed", "18446744073709551616"}, false, 0, 0},
        AutoplayOptionCase{
            "SeedWithTrailingText", {"--headless", "--autoplay", "--seed", "7x"}, false, 0, 0}),
    [](const ::testing::TestParamInfo<AutoplayOptionCase>& info) { return info.param.name; });

// The summary without its last field, the speed of the machine.
std::string withoutSimSpeed(const std::string& line) {
    // Cuts from the field to the end of the line, so sim_speed has to stay last: "a=1 sim_speed=9"
    // becomes "a=1". Without the field, find gives npos and the whole line comes back.
    return line.substr(0, line.find(" sim_speed="));
}

// The recorded summary of the same run: the file's one line that is not a "#" comment.
std::string recordedSummary() {
    // If the file cannot be opened, the first getline fails and the result is empty, so a missing
    // record shows up as a mismatch in the comparison.
    std::ifstream file(PB_AUTOPLAY_RECORD);
    std::string line;
    while (std::getline(file, line))
        if (!line.empty() && line[0] != '#') return line;
    return {};
}

// Fills the options directly instead of parsing a command line. Everything but the seed is fixed
// here, so two calls with one seed ask for the same run.
std::optional<AutoplaySummary> playTwoMinutes(uint64_t seed) {
    AppOptions options;
    options.headless = options.autoplay = true;
    options.gameSeconds = 120;
    options.seed = seed;
    engine::EngineConfig config;
    config.dataDir = PB_TEST_DATA_DIR;
    config.assetDir = PB_TEST_ASSET_DIR;
    return AutoplayRun::Run(options, config, nullptr);
}

TEST(AutoplayRun, TwoMinutesPlayTheSameWayTwiceForOneSeedWithoutALoggedProblem) {
    // Declared before the runs so that it outlives both; neither video nor audio is requested.
    engine::sdl::SdlSystem sdl({.video = false, .audio = false});
    ASSERT_TRUE(sdl.ok()) << sdl.error();
    std::optional<AutoplaySummary> first = playTwoMinutes(7);
    // Runs in the same process as the first, so state left behind by that run would also show as a
    // difference.
    std::optional<AutoplaySummary> second = playTwoMinutes(7);
    ASSERT_TRUE(first && second);
    // Read this check together with the next one. If this one fails, the run is not repeatable and
    // the record cannot be judged; if only the next one fails, the run is repeatable but plays
    // differently from the record.
    EXPECT_EQ(withoutSimSpeed(first->SummaryLine()), withoutSimSpeed(second->SummaryLine()))
        << "one build, one seed, two different runs";
    EXPECT_EQ(withoutSimSpeed(first->SummaryLine()), recordedSummary())
        << "the seeded run no longer plays as recorded in " << PB_AUTOPLAY_RECORD
        << "; if the change of behaviour is intended, rewrite it with tools/record-autoplay.sh and say why "
           "in the commit";
    EXPECT_EQ(first->errors, 0);
    // It really fought: taps at a human rate over the fight, kills paid points, the stage moved on.
    EXPECT_GT(first->tally.taps, 300);
    // These are loose lower bounds that catch a run which is repeatable but idle. Over 120 game
    // seconds, more than 300 taps means above 2.5 a second.
    EXPECT_GT(first->tally.kills, 0);
    EXPECT_GT(first->points, 0);
    // The sum lets progress in either counter count.
    EXPECT_GT(first->subStage + first->stage, 0);
    // withoutSimSpeed also accepts a line that lacks the field, so its presence needs a check of
    // its own.
    EXPECT_NE(first->SummaryLine().find(" sim_speed="), std::string::npos);
}

}  // namespace
