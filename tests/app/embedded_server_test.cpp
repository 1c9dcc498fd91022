// The embedded server's files and restarts, the remote-server setting and the refusals of bad key
// files, each against the real server code over loopback HTTP.
#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>

#include "AppTestSupport.h"
#include "app/AppOptions.h"
#include "app/server/EmbeddedServer.h"
#include "app/server/GameServerLink.h"
#include "app/server/ServerKeys.h"
#include "app/server/ServerSetting.h"
#include "engine/backends/sdl/SdlSystem.h"
#include "engine/core/Log.h"

namespace {

// The mask keeps the permission bits along with setuid, setgid and sticky, so a stray special bit
// fails the comparison too. 0xFFFF lies above 07777, so a failed stat can never equal a real mode.
unsigned modeOf(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? (info.st_mode & 07777) : 0xFFFFu;
}

// A file that cannot be opened reads as an empty string; callers that depend on the content check
// its size or compare it.
std::string contentOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

EmbeddedServerConfig ConfigFor(const std::string& dataFolder) {
    EmbeddedServerConfig config;
    config.appDataFolder = dataFolder;
    config.tablesFolder = PB_TEST_DATA_DIR;
    return config;
}

void writeFile(const std::string& path, const std::string& content) {
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file, so the next statement already sees the content.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
}

// Gives each test a fresh data folder and silences the log while it runs. The members are built
// before the constructor body installs the silent sink, and the destructor restores the old sink
// before they are destroyed.
class EmbeddedServerTest : public ::testing::Test {
  protected:
    EmbeddedServerTest() {
        // setSink hands back the sink it replaces; it is kept because the log is shared by the
        // whole process and later tests need it again.
        previousSink_ = engine::Log::setSink([](engine::LogLevel, std::string_view) {});
    }
    ~EmbeddedServerTest() override { engine::Log::setSink(previousSink_); }

    // Starts the game on the data folder against the embedded server, runs it to the title and
    // returns the user id the server gave it (empty when the title was not reached).
    std::string LogInOnce() {
        // The link is created before the scene, so on return the scene is destroyed first and the
        // link after it. Both are gone when the function ends, which makes a second call a real
        // restart on the same folder. The null check uses EXPECT with a plain return because
        // ASSERT macros only work in functions returning void.
        std::string error;
        auto link = GameServerLink::open({}, data.path(), PB_TEST_DATA_DIR, error);
        EXPECT_NE(link, nullptr) << error;
        if (!link) return {};
        apptest::SceneRun run(data.path(), link->layerSettings());
        return run.ReachTitle() ? run.UserId() : std::string();
    }
    std::string ServerFile(const std::string& name) const {
        return EmbeddedServer::serverFolder(data.path()) + "/" + name;
    }

    engine::sdl::SdlSystem sdl;
    apptest::TempFolder data;

  private:
    engine::Log::Sink previousSink_;
};

TEST_F(EmbeddedServerTest, FirstStartMakesOwnerOnlyFilesAndASecondStartReusesThemAndTheAccount) {
    const std::string firstUser = LogInOnce();
    ASSERT_FALSE(firstUser.empty());
    EXPECT_EQ(modeOf(EmbeddedServer::serverFolder(data.path())), 0700u);
    for (const char* name : {"payload.key", "store_private.pem", "store_public.pem", "game.db"})
        EXPECT_EQ(modeOf(ServerFile(name)), 0600u) << name;
    const std::string key = contentOf(ServerFile("payload.key"));
    EXPECT_EQ(key.size(), EmbeddedServer::kKeyBytes);
    const std::string publicPem = contentOf(ServerFile("store_public.pem"));

    const std::string secondUser = LogInOnce();
    // The same user id after a restart shows that the account was found again from what the first
    // run left in the folder.
    EXPECT_EQ(secondUser, firstUser);
    EXPECT_EQ(contentOf(ServerFile("payload.key")), key);
    EXPECT_EQ(contentOf(ServerFile("store_public.pem")), publicPem);
}

TEST_F(EmbeddedServerTest, TwoFreshFoldersGetDifferentKeys) {
    apptest::TempFolder other;
    std::string error;
    // Both servers stay alive until the end of the test, so they cannot share a port and the port
    // comparison means something.
    auto first = EmbeddedServer::start(ConfigFor(data.path()), error);
    auto second = EmbeddedServer::start(ConfigFor(other.path()), error);
    ASSERT_TRUE(first && second) << error;
    EXPECT_NE(first->payloadKey(), second->payloadKey());
    EXPECT_NE(first->storePrivatePem(), second->storePrivatePem());
    EXPECT_NE(first->port(), second->port());
}

// damage receives the server's own folder, not the data folder around it. expectedInError is a
// substring of the refusal, so the rest of the wording may change.
struct DamageCase {
    const char* name;
    std::function<void(const std::string& folder)> damage;
    const char* expectedInError;
};

void PrintTo(const DamageCase& c, std::ostream* os) {
    *os << c.name;
}

class DamagedFilesTest : public EmbeddedServerTest, public ::testing::WithParamInterface<DamageCase> {};

// A first start makes the files; after the damage a second start is refused with a reason that
// names the file, and never shows the key.
TEST_P(DamagedFilesTest, SecondStartRefusesWithAClearReason) {
    std::string error;
    std::string key;
    {
        // The inner scope stops this server before its files are damaged. The key is copied out
        // because the check at the end needs it after the server is gone.
        auto server = EmbeddedServer::start(ConfigFor(data.path()), error);
        ASSERT_NE(server, nullptr) << error;
        key = server->payloadKey();
    }
    GetParam().damage(EmbeddedServer::serverFolder(data.path()));
    // Cleared so that the text checked below can only come from the second start.
    error.clear();
    EXPECT_EQ(EmbeddedServer::start(ConfigFor(data.path()), error), nullptr);
    EXPECT_NE(error.find(GetParam().expectedInError), std::string::npos) << error;
    EXPECT_EQ(error.find(key), std::string::npos);
}

// The two length rows sit on either side of the 32 bytes: "too short" has 9, and the valid key
// plus "x" has 33. In LongKey the old content is read as an argument, before writeFile truncates
// the file. That row also keeps the real key on disk, so an error quoting the file would expose it
// and fail the test.
INSTANTIATE_TEST_SUITE_P(
    KeyFiles, DamagedFilesTest,
    ::testing::Values(
        DamageCase{"ShortKey", [](const std::string& f) { writeFile(f + "/payload.key", "too short"); },
                   "payload.key must hold exactly 32 bytes"},
        DamageCase{
            "LongKey",
            [](const std::string& f) { writeFile(f + "/payload.key", contentOf(f + "/payload.key") + "x"); },
            "payload.key must hold exactly 32 bytes"},
        DamageCase{"EmptyKey", [](const std::string& f) { writeFile(f + "/payload.key", ""); },
                   "payload.key"},
        DamageCase{"GarbledPublicKey",
                   [](const std::string& f) { writeFile(f + "/store_public.pem", "-----x"); },
                   "store_public.pem"},
        DamageCase{"GarbledPrivateKey",
                   [](const std::string& f) { writeFile(f + "/store_private.pem", "not a key"); },
                   "store_private.pem"},
        DamageCase{"HalfAPair",
                   [](const std::string& f) { std::filesystem::remove(f + "/store_public.pem"); },
                   "only one half"},
        DamageCase{"FolderIsAFile",
                   [](const std::string& f) {
                       // The folder has to go first, since a stream cannot open a directory for
                       // writing.
                       std::filesystem::remove_all(f);
                       writeFile(f, "");
                   },
                   "is not a folder"}),
    [](const ::testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

TEST(ServerKeys, PayloadKeyIs32PrintableCharactersWithoutLineEnds) {
    const std::string key = ServerKeys::makePayloadKey();
    ASSERT_EQ(key.size(), ServerKeys::kPayloadKeyBytes);
    // The cast is needed because isalnum is undefined for negative char values. A line end is
    // outside the permitted set, so it would fail here.
    for (char c : key) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_') << c;
    EXPECT_NE(key, ServerKeys::makePayloadKey());
}

}  // namespace

namespace {

// The settings file's "console" opens the operators' console beside the embedded server.
TEST_F(EmbeddedServerTest, TheConsoleSettingOpensTheConsoleOnItsAddress) {
    // Port 0 lets the system pick a free port, so the test cannot collide with a running program;
    // the real port is asked from consolePort() later. The file must exist before resolve reads
    // it.
    writeFile(ServerSetting::settingsFilePath(data.path()), R"({"console": "127.0.0.1:0"})");
    std::string error;
    std::optional<ServerSetting> setting = ServerSetting::resolve(AppOptions{}, data.path(), error);
    ASSERT_TRUE(setting) << error;
    EXPECT_EQ(setting->console, "127.0.0.1:0");
    // Opening the console must not switch the game to a remote server.
    EXPECT_FALSE(setting->remote());

    EmbeddedServerConfig config = ConfigFor(data.path());
    config.consoleAddress = setting->console;
    std::unique_ptr<EmbeddedServer> server = EmbeddedServer::start(config, error);
    ASSERT_NE(server, nullptr) << error;
    ASSERT_GT(server->consolePort(), 0);
    httplib::Client client("127.0.0.1", server->consolePort());
    auto health = client.Get("/healthz");
    // The result is false when no response arrived, so it is checked before the status is read.
    ASSERT_TRUE(health);
    EXPECT_EQ(health->status, 200);
    auto page = client.Get("/");
    ASSERT_TRUE(page);
    EXPECT_NE(page->get_header_value("Content-Security-Policy").find("script-src 'self'"), std::string::npos);

    // The first server is still running on the same folder, so a null result alone would not show
    // why the start was refused. Looking for HOST:PORT in the error ties it to the address.
    config.consoleAddress = "nowhere";
    EXPECT_EQ(EmbeddedServer::start(config, error), nullptr);
    EXPECT_NE(error.find("HOST:PORT"), std::string::npos) << error;
}

}  // namespace
