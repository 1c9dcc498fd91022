// The standalone server's own files: the database's place and the payload key, owner-only.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "server/core/PayloadKeyFile.h"
#include "server/core/ServerFiles.h"
#include "server/core/ServerLog.h"

namespace {

// Runs ServerFiles and PayloadKeyFile in a temporary folder of each test's own and checks what
// they create, with which permissions, and what they refuse. modeOf keeps only the permission and
// special bits of a path's mode and gives 0 when stat fails, so a missing file cannot match 0600
// or 0700. SetUp makes the folder and TearDown removes it with its contents, so the tests need not
// delete their files.
unsigned modeOf(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? (info.st_mode & 07777) : 0;
}

class ServerFilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = ::testing::TempDir() + "pb-files-XXXXXX";
        // mkdtemp writes the chosen name over the X's in place, so it needs a writable buffer, and
        // the folder name is taken only afterwards.
        ASSERT_TRUE(mkdtemp(pattern.data()));
        folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::string folder;
};

}  // namespace

TEST_F(ServerFilesTest, TheDatabasesPlaceIsMadeOwnerOnly) {
    const std::string path = folder + "/state/pocketblade/game.db";
    std::string error;
    // Neither folder level exists yet, so the call has to make both as well as the empty file.
    ASSERT_TRUE(ServerFiles::prepareDatabase(path, error)) << error;
    EXPECT_EQ(modeOf(folder + "/state"), 0700u);
    EXPECT_EQ(modeOf(folder + "/state/pocketblade"), 0700u);
    EXPECT_EQ(modeOf(path), 0600u);
    EXPECT_EQ(std::filesystem::file_size(path), 0u);
    // A second start finds it and keeps it.
    std::ofstream(path, std::ios::app) << "x";
    ASSERT_TRUE(ServerFiles::prepareDatabase(path, error)) << error;
    // Still the one byte appended above: an existing database is not truncated.
    EXPECT_EQ(std::filesystem::file_size(path), 1u);
}

TEST_F(ServerFilesTest, AKeyFileOpenToOthersIsRefusedWithTheFix) {
    const std::string path = folder + "/payload.key";
    std::ofstream(path) << std::string(32, 'k');
    struct Case {
        unsigned mode;
        // One bit for the group or for others is enough to refuse, write-only (0620) as well as
        // read; 0400 shows that the owner needs no write permission.
        bool accepted;
    } cases[] = {{0600, true}, {0400, true}, {0640, false}, {0644, false}, {0606, false}, {0620, false}};
    for (const Case& c : cases) {
        ::chmod(path.c_str(), c.mode);
        std::string error;
        std::optional<std::string> key = PayloadKeyFile::readPrivate(path, error);
        EXPECT_EQ(key.has_value(), c.accepted) << std::oct << c.mode;
        if (!c.accepted) {
            EXPECT_NE(error.find("chmod 600 " + path), std::string::npos) << error;
            EXPECT_EQ(error.find(std::string(32, 'k')), std::string::npos) << "the key is in the message";
        }
    }
}

TEST_F(ServerFilesTest, AMissingKeyIsMadeOnceAndReadAfterwards) {
    const std::string path = folder + "/payload.key";
    bool created = false;
    std::string error;
    std::optional<std::string> first = PayloadKeyFile::readOrCreate(path, created, error);
    ASSERT_TRUE(first) << error;
    EXPECT_TRUE(created);
    EXPECT_EQ(first->size(), PayloadKeyFile::kKeyBytes);
    EXPECT_EQ(modeOf(path), 0600u);
    // `created` is still true from the first call, so the check below also shows that it is reset
    // when the file is found.
    std::optional<std::string> second = PayloadKeyFile::readOrCreate(path, created, error);
    ASSERT_TRUE(second) << error;
    EXPECT_FALSE(created);
    EXPECT_EQ(*second, *first);
}
