// Which server the game talks to: the setting's sources and their refusals, a remote server that
// the test runs itself, and the game program's exit on a bad key file.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <optional>

#include "AppTestSupport.h"
#include "app/AppOptions.h"
#include "app/server/GameServerLink.h"
#include "app/server/ServerKeys.h"
#include "app/server/ServerSetting.h"
#include "engine/backends/sdl/SdlSystem.h"
#include "engine/core/Log.h"
#include "engine/store/SandboxStore.h"
#include "engine/ui/Label.h"
#include "game/economy/RubyShopWindow.h"
#include "game/economy/ShopManager.h"
#include "server/api/RequestHandler.h"
#include "server/core/GameService.h"
#include "server/core/ServerLog.h"
#include "server/http/GameHttpServer.h"
#include "server/storage/SqliteStorage.h"

namespace {

// The temporary stream closes at the end of the statement, so the text is on disk before the
// caller's next line reads it. Binary mode keeps line ends as they are, which matters for key
// files whose bytes are counted.
void writeFile(const std::string& path, const std::string& content) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
}

// One row of the table below. When `ok` is false, the expected address and paths are never
// compared; the test then only wants a refusal with a reason.
struct SettingCase {
    const char* name;
    const char* settingsFile;  // null: no settings.json
    std::vector<std::string> args;
    bool ok;
    std::string url;      // expected
    std::string keyFile;  // expected; "@/" stands for the data folder
    // Defaults to empty, so rows that do not deal with a store key can leave it out and still
    // assert that none was resolved. The "@/" prefix works here as well.
    std::string storeKeyFile{};
};

// GoogleTest finds this overload by argument type and prints the row's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const SettingCase& c, std::ostream* os) {
    *os << c.name;
}

class ServerSettingTest : public ::testing::TestWithParam<SettingCase> {};

// Runs a row through the same two steps for each source: the arguments are parsed into options,
// then merged with the settings file, if there is one, by `resolve`.
TEST_P(ServerSettingTest, ResolvesOrRefuses) {
    const SettingCase& c = GetParam();
    apptest::TempFolder data;
    if (c.settingsFile) writeFile(ServerSetting::settingsFilePath(data.path()), c.settingsFile);
    AppOptionsResult parsed = ParseAppOptions(c.args);
    // Parsing has to succeed even in the rows that expect a refusal: a wrong combination or
    // address is turned down by `resolve`, not by the option parser.
    ASSERT_TRUE(parsed.options) << parsed.error;
    std::string error;
    std::optional<ServerSetting> setting = ServerSetting::resolve(*parsed.options, data.path(), error);
    // This must be an ASSERT, because the lines after the refusal branch dereference the optional.
    ASSERT_EQ(setting.has_value(), c.ok) << error;
    if (!c.ok) {
        EXPECT_FALSE(error.empty());
        return;
    }
    // The temporary folder's path is unknown when the table is written, so "@/" is expanded here.
    // `substr(1)` drops only the "@": "@/k.key" in a folder /tmp/a becomes /tmp/a/k.key.
    std::string keyFile = c.keyFile;
    if (keyFile.rfind("@/", 0) == 0) keyFile = data.path() + keyFile.substr(1);
    std::string storeKeyFile = c.storeKeyFile;
    if (storeKeyFile.rfind("@/", 0) == 0) storeKeyFile = data.path() + storeKeyFile.substr(1);
    EXPECT_EQ(setting->url, c.url);
    EXPECT_EQ(setting->keyFile, keyFile);
    EXPECT_EQ(setting->storeKeyFile, storeKeyFile);
}

// A complete remote setting, address and key file together. The row AddressWithoutKey passes only
// the first half and expects a refusal.
const std::vector<std::string> kRemoteArgs = {"--server", "http://cli:1/game", "--server-key-file",
                                              "/cli.key"};

// The rows fix the merging rules. Each key is resolved separately: in CommandLineWinsPerKey the
// address comes from the arguments while /f.key still comes from the file. A relative path in the
// file is resolved against the data folder, an absolute one stays as it is. A key file or a store
// key file without a remote address is refused.
INSTANTIATE_TEST_SUITE_P(
    Sources, ServerSettingTest,
    ::testing::Values(
        SettingCase{"NothingSetMeansEmbedded", nullptr, {}, true, "", ""},
        SettingCase{"EmptyFileMeansEmbedded", "{}", {}, true, "", ""},
        SettingCase{"CommandLine", nullptr, kRemoteArgs, true, "http://cli:1/game", "/cli.key"},
        SettingCase{"FileWithRelativeKeyPath",
                    R"({"server": "http://file:2/g", "server-key-file": "k.key"})",
                    {},
                    true,
                    "http://file:2/g",
                    "@/k.key"},
        SettingCase{"CommandLineWinsPerKey",
                    R"({"server": "http://file:2/g", "server-key-file": "/f.key"})",
                    {"--server", "http://cli:1/game"},
                    true,
                    "http://cli:1/game",
                    "/f.key"},
        SettingCase{"AddressWithoutKey", nullptr, {"--server", "http://cli:1/game"}, false, "", ""},
        SettingCase{"KeyWithoutAddress", R"({"server-key-file": "/f.key"})", {}, false, "", ""},
        SettingCase{
            "NotAnHttpAddress", nullptr, {"--server", "ftp://x/", "--server-key-file", "/k"}, false, "", ""},
        SettingCase{"MalformedFile", R"({"server": )", {}, false, "", ""},
        SettingCase{"FileNotAnObject", R"(["http://x/"])", {}, false, "", ""},
        SettingCase{"ValueNotAText", R"({"server": 8080})", {}, false, "", ""},
        SettingCase{
            "StoreKeyOfARemoteServer",
            R"({"server": "http://file:2/g", "server-key-file": "/f.key", "store-key-file": "s.pem"})",
            {},
            true,
            "http://file:2/g",
            "/f.key",
            "@/s.pem"},
        SettingCase{
            "StoreKeyOnTheCommandLine",
            nullptr,
            {"--server", "http://cli:1/game", "--server-key-file", "/cli.key", "--store-key-file", "/s.pem"},
            true,
            "http://cli:1/game",
            "/cli.key",
            "/s.pem"},
        SettingCase{"StoreKeyWithoutARemoteServer", nullptr, {"--store-key-file", "/s.pem"}, false, "", ""}),
    [](const ::testing::TestParamInfo<SettingCase>& info) { return std::string(info.param.name); });

// A game server run by the test, like a standalone one: its own database, key and port.
class RemoteServerTest : public ::testing::Test {
  protected:
    // Builds the server from the storage outwards, since each layer is handed a reference to the
    // one before. Failures throw because GoogleTest's ASSERT macros return from the function and
    // cannot be used in a constructor.
    RemoteServerTest() {
        ServerLog::setQuiet(true);
        // Engine messages are swallowed during these tests, and the sink that was active before is
        // kept so that the destructor can put it back.
        previousSink_ = engine::Log::setSink([](engine::LogLevel, std::string_view) {});
        std::string error;
        auto sizes = TableSizes::load(PB_TEST_DATA_DIR, error);
        if (!sizes) throw std::runtime_error(error);
        storage = std::make_unique<SqliteStorage>(serverFolder.path() + "/remote.db");
        service = std::make_unique<GameService>(ServiceContext{*storage, *sizes, {}, [] { return 1.7e9; }});
        handler = std::make_unique<RequestHandler>(*service, key);
        http = std::make_unique<GameHttpServer>(*handler, HttpEndpointSettings{.threads = 2});
        // Port 0 lets the system pick a free port, so parallel runs do not collide. The address
        // can only be put together after the bind has returned the real number.
        int port = http->bind("127.0.0.1", 0);
        if (port <= 0) throw std::runtime_error("the test server could not bind");
        url = "http://127.0.0.1:" + std::to_string(port) + "/game";
        http->runInBackground();
        keyFile = serverFolder.path() + "/shared.key";
        // The line end is deliberate: the login test expects the link's key to equal `key` without
        // it, so one trailing newline in a key file must be tolerated.
        writeFile(keyFile, key + "\n");
    }
    ~RemoteServerTest() override {
        // The server stops first, while the handler, service and storage that its background
        // threads use still exist.
        http->stop();
        engine::Log::setSink(previousSink_);
        ServerLog::setQuiet(false);
    }

    // Looks straight into the server's database, bypassing HTTP, so a test can compare what the
    // server stored with what the game believes. Empty when no account has that identity.
    std::optional<Account> AccountOf(const std::string& identity) {
        std::optional<Account> account;
        storage->transact([&](StorageTransaction& tx) { account = tx.findAccountByIdentity(identity); });
        return account;
    }

    engine::sdl::SdlSystem sdl;
    // Members are destroyed in reverse order, so `http`, `handler`, `service` and `storage` go
    // before the folder holding the database. The server's folder and the game's `data` folder are
    // kept apart, as on two machines.
    apptest::TempFolder serverFolder;
    apptest::TempFolder data;
    std::string key = ServerKeys::makePayloadKey();
    std::unique_ptr<SqliteStorage> storage;
    std::unique_ptr<GameService> service;
    std::unique_ptr<RequestHandler> handler;
    std::unique_ptr<GameHttpServer> http;
    std::string url, keyFile;

  private:
    engine::Log::Sink previousSink_;
};

TEST_F(RemoteServerTest, TheGameLogsInToTheRemoteServerAndStartsNoServerOfItsOwn) {
    AppOptionsResult parsed = ParseAppOptions({"--server", url, "--server-key-file", keyFile});
    ASSERT_TRUE(parsed.options) << parsed.error;
    std::string error;
    std::optional<ServerSetting> setting = ServerSetting::resolve(*parsed.options, data.path(), error);
    ASSERT_TRUE(setting) << error;
    auto link = GameServerLink::open(*setting, data.path(), PB_TEST_DATA_DIR, error);
    ASSERT_NE(link, nullptr) << error;
    EXPECT_EQ(link->embedded(), nullptr);
    EXPECT_EQ(link->layerSettings().key, key);

    apptest::SceneRun run(data.path(), link->layerSettings());
    ASSERT_TRUE(run.ReachTitle());
    // The game logs in under its device identifier, so the account is looked up by that and its
    // user id compared with the one the game received.
    std::optional<Account> account = AccountOf(run.eng.platform().deviceUniqueIdentifier());
    ASSERT_TRUE(account);
    EXPECT_EQ(account->userId, run.UserId());
    EXPECT_FALSE(std::filesystem::exists(EmbeddedServer::serverFolder(data.path())));
}

TEST_F(RemoteServerTest, AKeyFileThatIsNot32BytesIsRefused) {
    // Lengths of 0, 5 and 33 bytes: empty, too short, and one byte too long with no newline to
    // excuse it.
    for (const char* content : {"", "short", "0123456789abcdef0123456789abcdef0"}) {
        writeFile(keyFile, content);
        std::string error;
        EXPECT_EQ(GameServerLink::open({url, keyFile}, data.path(), PB_TEST_DATA_DIR, error), nullptr);
        EXPECT_NE(error.find("must hold exactly 32 bytes"), std::string::npos) << error;
    }
    // A file that does not exist gets a different message from one of the wrong length.
    std::string error;
    EXPECT_EQ(GameServerLink::open({url, keyFile + ".missing"}, data.path(), PB_TEST_DATA_DIR, error),
              nullptr);
    EXPECT_NE(error.find("cannot read the key file"), std::string::npos) << error;
}

// A remote server checks purchases with its own store key: the sandbox store signs only with the
// matching private key from the setting, and without one the shop says purchases are off.
TEST_F(RemoteServerTest, TheSandboxStoreSignsOnlyWithAStoreKeyFromTheSetting) {
    std::string error;
    auto withoutKey = GameServerLink::open({url, keyFile}, data.path(), PB_TEST_DATA_DIR, error);
    ASSERT_NE(withoutKey, nullptr) << error;
    EXPECT_TRUE(withoutKey->storePrivatePem().empty());
    {
        apptest::SceneRun run(data.path(), withoutKey->layerSettings(), "", -1,
                              SandboxSetting{.storePrivatePem = withoutKey->storePrivatePem()});
        ASSERT_TRUE(run.ReachTitle());
        ASSERT_NE(Main::m_ShopManager, nullptr);
        EXPECT_TRUE(Main::m_ShopManager->IsBillingNotSupported());
        Main::m_RubyShopWindow->OpenWindow();
        // Each row the shop shows must carry its own notice that buying is unavailable.
        for (RubyShopSlot* row : Main::m_RubyShopWindow->m_Pool.UsedSlots())
            EXPECT_TRUE(row->m_UnavailableLabel->gameObject().activeSelf());
    }

    const std::string pemFile = serverFolder.path() + "/store.pem";
    writeFile(pemFile, engine::SandboxStoreKeys::generate().privatePem);
    auto withKey = GameServerLink::open({url, keyFile, pemFile}, data.path(), PB_TEST_DATA_DIR, error);
    ASSERT_NE(withKey, nullptr) << error;
    EXPECT_FALSE(withKey->storePrivatePem().empty());

    writeFile(pemFile, "not a key");
    EXPECT_EQ(GameServerLink::open({url, keyFile, pemFile}, data.path(), PB_TEST_DATA_DIR, error), nullptr);
    EXPECT_NE(error.find("holds no private key"), std::string::npos) << error;
    // The expected reason, "holds no private key", does not itself contain "not a key", so finding
    // that text would mean the file's content had leaked into the message.
    EXPECT_EQ(error.find("not a key"), std::string::npos) << "the key file's text is never shown";
}

#ifdef PB_GAME_BINARY
struct ProgramRun {
    int status;
    std::string output;
};

ProgramRun runGame(const std::string& args) {
    // The dummy drivers let the program run without a display or sound device, and `2>&1` puts its
    // error output into the same pipe, so the reason is captured whichever stream it is written
    // to.
    std::string command =
        "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" PB_GAME_BINARY "' " + args + " 2>&1";
    ProgramRun run{-1, {}};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    // Reads until the program closes its end; closing the pipe earlier could cut the program off
    // while it is still writing.
    char buffer[512];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) run.output.append(buffer, n);
    int status = pclose(pipe);
    // A program ended by a signal has no exit code and is reported as -1, so a crash cannot pass
    // for the expected 2.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// The program itself: a bad key file ends it with code 2 and a reason, never a crash.
TEST(GameProgram, ABadKeyFileEndsWithCode2AndAReason) {
    apptest::TempFolder data;
    // The folder is made first because an output stream creates files but not directories. With no
    // `--server` argument the program uses its embedded server and meets this 5-byte key.
    std::filesystem::create_directories(data.path() + "/server");
    writeFile(data.path() + "/server/payload.key", "short");
    ProgramRun corrupt = runGame("--headless --at 0.1 --data-dir '" + data.path() + "'");
    EXPECT_EQ(corrupt.status, 2) << corrupt.output;
    EXPECT_NE(corrupt.output.find("payload.key must hold exactly 32 bytes"), std::string::npos)
        << corrupt.output;

    // The run should end at the unreadable key file, so nothing has to answer at this address.
    ProgramRun missing =
        runGame("--headless --at 0.1 --data-dir '" + data.path() +
                "' --server http://127.0.0.1:9/game --server-key-file '" + data.path() + "/none'");
    EXPECT_EQ(missing.status, 2) << missing.output;
    EXPECT_NE(missing.output.find("cannot read the key file"), std::string::npos) << missing.output;
}
#endif

}  // namespace
