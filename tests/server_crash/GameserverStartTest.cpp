// Starting the real gameserver on its files: what it makes on a first start and with which modes,
// and the files it must refuse before it says it is ready.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tests/server_crash/ServerProcess.h"

namespace {

constexpr uid_t kNobody = 65534;

unsigned modeOf(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? (info.st_mode & 07777) : 0;
}

class GameserverStart : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "pb-start-XXXXXX").string();
        ASSERT_TRUE(mkdtemp(pattern.data()));
        folder = pattern;
    }
    void TearDown() override {
        server.kill();
        std::filesystem::remove_all(folder);
    }
    std::vector<std::string> args(const std::string& db, std::vector<std::string> more = {}) {
        std::vector<std::string> all = {"--listen",     "127.0.0.1:0", "--db",
                                        "sqlite:" + db, "--data",      PB_TEST_DATA_DIR};
        all.insert(all.end(), more.begin(), more.end());
        return all;
    }
    // Expects the start to be refused with exit code 1 and `reason` in the log, before "ready".
    void expectRefused(const std::vector<std::string>& arguments, const std::string& reason) {
        ASSERT_FALSE(server.start(arguments)) << server.log();
        EXPECT_EQ(server.exitStatus(), 1) << server.log();
        EXPECT_NE(server.log().find(reason), std::string::npos) << server.log();
        EXPECT_EQ(server.log().find("ready"), std::string::npos) << server.log();
    }

    std::string folder;
    ServerProcess server;
};

}  // namespace

TEST_F(GameserverStart, AFirstStartMakesItsFolderDatabaseAndKeyOwnerOnly) {
    const std::string state = folder + "/state";
    const std::string db = state + "/game.db";
    ASSERT_TRUE(server.start(args(db))) << server.log();
    EXPECT_NE(server.log().find("made a new payload key in " + state + "/payload.key"), std::string::npos)
        << server.log();
    EXPECT_EQ(modeOf(state), 0700u);
    for (const std::string& file : {db, db + "-wal", db + "-shm", state + "/payload.key"})
        EXPECT_EQ(modeOf(file), 0600u) << file;
    std::string key;
    std::getline(std::ifstream(state + "/payload.key"), key);
    EXPECT_EQ(key.size(), 32u);
    EXPECT_EQ(server.log().find(key), std::string::npos) << "the key went into the log";
    EXPECT_EQ(server.stop(), 0) << server.log();
    // The second start reads the same key.
    ASSERT_TRUE(server.start(args(db))) << server.log();
    EXPECT_EQ(server.log().find("made a new payload key"), std::string::npos) << server.log();
    std::string again;
    std::getline(std::ifstream(state + "/payload.key"), again);
    EXPECT_EQ(again, key);
}

TEST_F(GameserverStart, RefusesAKeyFileOthersCanRead) {
    const std::string key = folder + "/payload.key";
    std::ofstream(key) << std::string(32, 'k');
    ::chmod(key.c_str(), 0644);
    expectRefused(args(folder + "/game.db", {"--key-file", key}), "chmod 600 " + key);
    // A key file that is named but missing is not made up: it may be a typing error.
    expectRefused(args(folder + "/game.db", {"--key-file", folder + "/missing.key"}),
                  "cannot read the key file " + folder + "/missing.key");
}

TEST_F(GameserverStart, RefusesADatabaseItCannotWrite) {
    const std::string db = folder + "/game.db";
    // Make the database, then take the right to write it away from the server's user. Root may write
    // any file, so a root test runs the server as nobody, on files nobody owns.
    ASSERT_TRUE(server.start(args(db))) << server.log();
    ASSERT_EQ(server.stop(), 0);
    if (::geteuid() == 0) {
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            ASSERT_EQ(::chown(entry.path().c_str(), kNobody, kNobody), 0);
        ASSERT_EQ(::chown(folder.c_str(), kNobody, kNobody), 0);
        server.runAs(kNobody, kNobody);
    }
    ::chmod(db.c_str(), 0400);
    expectRefused(args(db), "the database " + db + " cannot be written");
}

TEST_F(GameserverStart, TakesItsSettingsFromAFileAndTheCommandLineWins) {
    const std::string config = folder + "/gameserver.conf";
    std::ofstream(config) << "listen = 127.0.0.1:1\n"  // replaced by the command line's port 0
                             "db = sqlite:" +
                                 folder +
                                 "/from-file.db\n"
                                 "data = " PB_TEST_DATA_DIR
                                 "\n"
                                 "min-version = 3.1\n";
    ASSERT_TRUE(server.start({"--config", config, "--listen", "127.0.0.1:0"})) << server.log();
    EXPECT_NE(server.log().find("min version 3.1"), std::string::npos) << server.log();
    EXPECT_TRUE(std::filesystem::exists(folder + "/from-file.db"));
}
