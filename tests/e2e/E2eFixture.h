#pragma once
// The real game server (SQLite in a fresh temporary folder, the repository's tables, HTTP on
// 127.0.0.1 with an ephemeral port) and, one at a time, a game: an engine on manual clocks with a
// fixed device identity, the shipped tables, a profile, the message boxes, the server layer and the
// room-state machine from NONE. Both sides share a random 32-byte key.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/time/Clock.h"
#include "game/core/LobbyManager.h"
#include "game/core/Main.h"
#include "game/core/MessageBoxManager.h"
#include "game/lobby/MailBoxWindow.h"
#include "game/net/PHPServerLayer.h"
#include "game/profile/UserData.h"
#include "game/tables/GameTableManager.h"
#include "game/ui/IDManager.h"
#include "server/api/Envelope.h"
#include "server/api/RequestHandler.h"
#include "server/core/GameService.h"
#include "server/core/ServerLog.h"
#include "server/http/GameHttpServer.h"
#include "server/storage/SqliteStorage.h"

namespace e2e {

inline std::string RandomKey() {
    std::random_device random;
    std::string key;
    for (int i = 0; i < 32; ++i) key += static_cast<char>(random() % 256);
    return key;
}

// A device whose identifier is fixed by the test, so two runs of the game are the same device.
class FixedDevice : public engine::Platform {
  public:
    FixedDevice(std::string id, std::string folder) : id_(std::move(id)), folder_(std::move(folder)) {}
    std::string deviceUniqueIdentifier() override { return id_; }
    engine::SystemLanguage systemLanguage() const override { return engine::SystemLanguage::English; }
    std::string persistentDataPath() override { return folder_; }
    bool openUrl(const std::string&) override { return false; }
    void setScreenNeverSleeps(bool) override {}

  private:
    std::string id_, folder_;
};

// One run of the game, from start-up (room state NONE) on.
class Game {
  public:
    static constexpr double kFrame = 1.0 / 30;

    Game(const std::string& url, const std::string& key, const std::string& deviceId,
         const std::string& folder)
        : eng(Config(clock, wall)) {
        Main::ClearSlots();
        IDManager::Reset();
        eng.setPlatform(std::make_unique<FixedDevice>(deviceId, folder));
        engine::GameObject& root = eng.scene().root();
        tables = &GameTableManager::Build(root);
        user = &root.createChild("UserData").addComponent<UserData>();
        Main::m_UserData = user;
        messages = &root.createChild("Messages").addComponent<MessageBoxManager>();
        Main::m_MessageBoxManager = messages;
        PHPServerLayer::Build(root, {url, key, 10.0});
        layer = Main::m_PHPServerLayer;
        lobby = &root.createChild("LobbyManager").addComponent<LobbyManager>();
        Main::m_LobbyManager = lobby;
        mailBox = MailBoxWindow::Build(root.createChild("UI Root (2D)")).getComponent<MailBoxWindow>();
    }
    ~Game() {
        Main::ClearSlots();
        IDManager::Reset();
    }

    void Step() {
        clock->advance(kFrame);
        wall->advance(kFrame);
        eng.step();
    }
    // Steps frames (a few ms of real time each: the transfer runs on worker threads) until done()
    // holds; false after 10 s of real time.
    bool RunUntil(const std::function<bool()>& done) {
        auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > giveUp) return false;
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) Step();
    }
    // Runs until the exchange in flight (if any) is over and no new one starts for a few frames.
    bool RunUntilIdle() {
        int quietFrames = 0;
        return RunUntil([&] {
            quietFrames = layer->isSending() ? 0 : quietFrames + 1;
            return quietFrames >= 5;
        });
    }
    bool ReachTitle() {
        return RunUntil([&] { return lobby->GetState() == GAMEROOMSTATE::TITLE && user->m_isLoginEnd; });
    }

    // The texts of every message box queued or showing.
    std::vector<YesNoWindowElement> Messages() const {
        std::vector<YesNoWindowElement> shown;
        if (messages->isShow) shown.push_back(messages->m_CurWindowInfo);
        shown.insert(shown.end(), messages->m_YesNoWindows.begin(), messages->m_YesNoWindows.end());
        return shown;
    }
    bool HasMessage() const { return !Messages().empty(); }

    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    std::shared_ptr<engine::ManualWallClock> wall = std::make_shared<engine::ManualWallClock>(1.7e9, 32400);
    engine::Engine eng;
    GameTableManager* tables = nullptr;
    UserData* user = nullptr;
    MessageBoxManager* messages = nullptr;
    PHPServerLayer* layer = nullptr;
    LobbyManager* lobby = nullptr;
    MailBoxWindow* mailBox = nullptr;  // holds the mail list the server sends

  private:
    static engine::EngineConfig Config(std::shared_ptr<engine::ManualClock> clock,
                                       std::shared_ptr<engine::ManualWallClock> wall) {
        engine::EngineConfig config;
        config.clock = std::move(clock);
        config.wallClock = std::move(wall);
        config.dataDir = PB_TEST_DATA_DIR;
        return config;
    }
};

class ServerLinkTest : public ::testing::Test {
  protected:
    ServerLinkTest() {
        ServerLog::setQuiet(true);
        previousSink_ = engine::Log::setSink([](engine::LogLevel, std::string_view) {});
        std::string pattern = (std::filesystem::temp_directory_path() / "pb-e2e-XXXXXX").string();
        folder_ = mkdtemp(pattern.data()) ? pattern : std::string();
        std::string error;
        auto sizes = TableSizes::load(PB_TEST_DATA_DIR, error);
        if (folder_.empty() || !sizes) throw std::runtime_error("e2e setup failed: " + error);
        storage = std::make_unique<SqliteStorage>(folder_ + "/game.db");
        service = std::make_unique<GameService>(
            ServiceContext{*storage, *sizes, {}, [this] { return now.load(); }});
        handler = std::make_unique<RequestHandler>(*service, key);
        HttpEndpointSettings settings;
        settings.threads = 4;
        http = std::make_unique<GameHttpServer>(*handler, settings);
        int port = http->bind("127.0.0.1", 0);
        if (port <= 0) throw std::runtime_error("e2e setup: the server could not bind");
        url = "http://127.0.0.1:" + std::to_string(port) + "/game";
        http->runInBackground();
    }
    ~ServerLinkTest() override {
        game.reset();
        http->stop();
        http.reset();
        handler.reset();
        service.reset();
        storage.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
        engine::Log::setSink(previousSink_);
        ServerLog::setQuiet(false);
    }

    // Ends the current game (if any) and starts a fresh one on this device.
    Game& StartGame(const std::string& deviceId = "device-e2e-0001") {
        game.reset();
        game = std::make_unique<Game>(url, key, deviceId, folder_);
        return *game;
    }

    // The account of an identity as the server stores it.
    std::optional<Account> AccountOf(const std::string& identity) {
        std::optional<Account> account;
        storage->transact([&](StorageTransaction& tx) { account = tx.findAccountByIdentity(identity); });
        return account;
    }
    std::optional<ProfileStrings> SavedProfile(const Account& account) {
        std::optional<ProfileStrings> profile;
        storage->transact([&](StorageTransaction& tx) { profile = tx.latestProfile(account.rowId); });
        return profile;
    }

    // A request straight to the server's handler, in the game's envelope; the decrypted reply text.
    std::string CallServer(const Request::Members& members) {
        auto data = Envelope::encodeRequest(members, key);
        if (!data) return "encode failed";
        WireResponse response = handler->handle(*data);
        auto plain = Envelope::decodeReply(response.body, key);
        return plain ? *plain : "status " + std::to_string(response.status) + ": " + response.body;
    }

    std::string key = RandomKey();
    std::atomic<double> now{1766443552.25};
    std::unique_ptr<SqliteStorage> storage;
    std::unique_ptr<GameService> service;
    std::unique_ptr<RequestHandler> handler;
    std::unique_ptr<GameHttpServer> http;
    std::string url;
    std::unique_ptr<Game> game;

  private:
    std::string folder_;
    engine::Log::Sink previousSink_;
};

}  // namespace e2e
