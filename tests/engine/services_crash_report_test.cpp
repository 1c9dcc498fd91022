// The crash report: a crashing process leaves a report with its signal, version, stack and last log
// lines; the next start takes it aside under a dated name exactly once.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/CrashReport.h"

using engine::CrashReport;

namespace {

// A file that cannot be opened gives an empty string, so a missing report shows up as missing
// fragments in the checks.
std::string readAll(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class CrashReportTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test name keep parallel runs out of each other's folders.
        folder = std::filesystem::temp_directory_path() /
                 ("pb-crash-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::filesystem::path folder;
};

TEST_F(CrashReportTest, ACrashLeavesAReportThatTheNextStartFindsOnce) {
    // The block runs in a child process, so the handlers and the crash never touch the test
    // itself. The child has to die of SIGSEGV, not merely exit after writing, and the last
    // argument is matched against its stderr.
    EXPECT_EXIT(
        {
            CrashReport::Install(folder.string(), "9.8.7");
            engine::Log::info("opening the lobby");
            engine::Log::warning("a sprite is missing");
            raise(SIGSEGV);
        },
        ::testing::KilledBySignal(SIGSEGV), "a report is in");

    const std::string report = readAll(folder / CrashReport::kFileName);
    for (const char* part :
         {"version: 9.8.7", "SIGSEGV", "stack:", "[info] opening the lobby", "[warning] a sprite is missing"})
        EXPECT_NE(report.find(part), std::string::npos) << part << " missing from:\n" << report;
    auto mode = std::filesystem::status(folder / CrashReport::kFileName).permissions();
    // A report holds log lines, so group members must not be able to read it.
    EXPECT_EQ(mode & std::filesystem::perms::group_read, std::filesystem::perms::none);

    // Returns the path of the renamed file, or an empty string when no report is waiting. The
    // content must survive the move unchanged, hence the comparison with the text read before.
    const std::string kept = CrashReport::TakePrevious(folder.string());
    ASSERT_FALSE(kept.empty());
    EXPECT_NE(kept.find("crash-report-"), std::string::npos);
    EXPECT_EQ(readAll(kept), report);
    EXPECT_EQ(CrashReport::TakePrevious(folder.string()), "") << "announced once";
}

}  // namespace
