// FileIO: where local files live, what is written and read back, and names that are refused.
#include "CoreTestFixture.h"
#include "game/core/FileIO.h"

namespace {

using coretest::CoreTest;

TEST_F(CoreTest, LocalFilesLiveInsideTheDataFolder) {
    EXPECT_EQ(FileIO::pathForDocumentsFile("OptionState"), folder.path() + "/OptionState");
}

TEST_F(CoreTest, WriteAddsOneLineBreakAndReadGivesTheFirstLineBack) {
    ASSERT_TRUE(FileIO::writeStringToFile("1,0", "OptionState"));
    EXPECT_EQ(readFile("OptionState"), "1,0\n");
    EXPECT_EQ(FileIO::readStringFromFile("OptionState"), "1,0");
    // The second text is shorter on purpose. Writing over the old bytes without emptying the file
    // would leave 1, a line break, 0 and another line break.
    ASSERT_TRUE(FileIO::writeStringToFile("1", "OptionState"));
    EXPECT_EQ(readFile("OptionState"), "1\n");
}

struct ReadCase {
    const char* name;
    // Null and the empty string are different cases here, but both read back as an empty string,
    // so a caller cannot tell a missing file from an empty one.
    const char* bytes;  // null: no file
    const char* firstLine;
};

class LocalFileRead : public CoreTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(LocalFileRead, FirstLineWithoutItsLineBreak) {
    if (GetParam().bytes) writeFile("tutorial01", GetParam().bytes);
    EXPECT_EQ(FileIO::readStringFromFile("tutorial01"), GetParam().firstLine);
}

// The Windows case checks that the carriage return goes along with the line feed: the bytes 1, CR,
// LF, rest give just 1.
INSTANTIATE_TEST_SUITE_P(Files, LocalFileRead,
                         ::testing::Values(ReadCase{"Missing", nullptr, ""}, ReadCase{"Empty", "", ""},
                                           ReadCase{"NoLineBreak", "0,1,1", "0,1,1"},
                                           ReadCase{"WindowsLineBreak", "1\r\nrest", "1"},
                                           ReadCase{"SeveralLines", "a\nb\n", "a"}),
                         [](const auto& info) { return std::string(info.param.name); });

class LocalFileName : public CoreTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(LocalFileName, NamesThatLeaveTheFolderAreRefused) {
    // Starts the count at zero so that the last check sees only errors logged by the three refused
    // calls.
    engine::Log::resetCounts();
    EXPECT_EQ(FileIO::pathForDocumentsFile(GetParam()), "");
    EXPECT_FALSE(FileIO::writeStringToFile("x", GetParam()));
    EXPECT_EQ(FileIO::readStringFromFile(GetParam()), "");
    EXPECT_GT(engine::Log::errorCount(), 0);
}

// Both kinds of slash are refused on every platform, even in a/b, which would stay below the data
// folder.
INSTANTIATE_TEST_SUITE_P(Refused, LocalFileName,
                         ::testing::Values("", ".", "..", "../OptionState", "a/b", "a\\b"));

TEST_F(CoreTest, AFileThatCannotBeWrittenReportsFailure) {
    // The name itself is acceptable, but a folder already has it, so the file cannot be opened for
    // writing.
    std::filesystem::create_directory(folder.path() + "/event001");
    EXPECT_FALSE(FileIO::writeStringToFile("1", "event001"));
}

}  // namespace
