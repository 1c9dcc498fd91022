/*
 * Runs the real request path inside one process: the layer encrypts and posts, a live HTTP server
 * on its own thread decodes, records and answers, and the layer handles the reply. Game time moves
 * only when the test steps a frame, while the network runs in real time, so waiting for a reply
 * needs RunUntil, which sleeps between frames. Server and layer share one random key. Main's slots
 * are static and shared between tests, so the fixture empties them before and after each one.
 */
#pragma once
// A game server stand-in on 127.0.0.1 (ephemeral port) that decrypts each request with the test key,
// records its members in order and answers with a canned, encrypted reply; and an engine on manual
// clocks with a profile, small tables, a message box queue and the server layer pointed at it.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/net/JsonWriter.h"
#include "engine/time/Clock.h"
#include "game/core/Main.h"
#include "game/core/MessageBoxManager.h"
#include "game/lobby/MailBoxWindow.h"
#include "game/net/AES256.h"
#include "game/net/PHPServerLayer.h"
#include "game/profile/UserData.h"
#include "game/tables/GameTableManager.h"
#include "game/ui/IDManager.h"

namespace nettest {

using Members = std::vector<std::pair<std::string, std::string>>;

// 32 printable bytes, fresh for every test.
inline std::string GenerateKey() {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    std::string key;
    // sizeof counts the terminating zero, so 1 is taken off: 63 bytes leave 62 characters, with
    // indexes 0 to 61.
    for (int i = 0; i < 32; ++i) key += kAlphabet[random() % (sizeof(kAlphabet) - 1)];
    return key;
}

// The handler runs on the HTTP server's threads and the other methods on the test's, so mutex_
// guards the records, the replies and both flags. changed_ wakes held handlers when one of the
// flags changes.
class FakeGameServer {
  public:
    explicit FakeGameServer(std::string key) : key_(std::move(key)) {
        server_.Post("/game", [this](const httplib::Request& request, httplib::Response& response) {
            Members members = Decode(request.get_param_value("data"));
            // The first member is the "select" of a good request. For one that could not be
            // decoded it is the error text, which matches no command, so the general reply is
            // used.
            const std::string command = members.empty() ? std::string() : members.front().second;
            std::unique_lock lock(mutex_);
            received_.push_back(std::move(members));
            changed_.notify_all();
            // The request is recorded before this wait, and waiting releases the mutex, so a test
            // can see a held request. The reply is looked up afterwards, so one set during the
            // hold is the one sent.
            changed_.wait(lock, [this] { return !holding_ || stopping_; });
            auto own = replies_.find(command);
            response.set_content(own != replies_.end() ? own->second : reply_, "text/plain");
        });
        // Binding happens here and not on the thread, so the port is known before Url is first
        // called.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // Stopping a server that has not started listening yet would leave it listening for ever.
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Held handlers are woken first, because one still waiting would keep the server from
    // finishing. The join comes last, since the thread uses members that are destroyed right after
    // this body.
    ~FakeGameServer() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        server_.stop();
        thread_.join();
    }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/game"; }

    // Answers every request with this plain text, encrypted with the key.
    void SetReply(const std::string& plain) {
        auto cipher = AES256::AESEncrypt256(plain, key_);
        std::lock_guard lock(mutex_);
        // If the key is refused, the body is empty, which the layer cannot decrypt.
        reply_ = cipher ? *cipher : std::string();
    }
    // Answers the requests of one command (its "select") with this plain text instead.
    void SetReplyFor(const std::string& command, const std::string& plain) {
        auto cipher = AES256::AESEncrypt256(plain, key_);
        std::lock_guard lock(mutex_);
        replies_[command] = cipher ? *cipher : std::string();
    }
    // While held, requests are recorded but not answered.
    void Hold(bool hold) {
        std::lock_guard lock(mutex_);
        holding_ = hold;
        changed_.notify_all();
    }
    // Returns a copy made under the lock, so a test can go through it while further requests
    // arrive.
    std::vector<Members> Received() const {
        std::lock_guard lock(mutex_);
        return received_;
    }
    size_t ReceivedCount() const { return Received().size(); }

  private:
    // A bad request is recorded as a single pair that names the problem, so it still counts as
    // received. This runs before the handler takes the lock, and reads only the key, which does
    // not change.
    Members Decode(const std::string& data) const {
        auto plain = AES256::Decrypt256(data, key_);
        if (!plain) return {{"undecodable", plain.error()}};
        auto members = engine::JsonWriter::parseFlatObject(*plain);
        return members ? *members : Members{{"not json", *plain}};
    }

    std::string key_;
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Members> received_;
    std::string reply_;
    std::map<std::string, std::string> replies_;
    bool holding_ = false;
    bool stopping_ = false;
};

class NetTest : public ::testing::Test {
  protected:
    static constexpr double kFrame = 1.0 / 30;

    NetTest() {
        Main::ClearSlots();
        IDManager::Reset();
        // Silences the engine's log during the test; setSink returns the sink it replaces, which
        // the destructor puts back.
        previousSink_ = engine::Log::setSink([](engine::LogLevel, std::string_view) {});
        // The table sizes are part of the test data: three pets match rank texts such as "0,2,0",
        // and two weapon entries allow the indexes 0 and 1.
        for (int i = 0; i < 3; ++i) tables.m_PET.push_back(std::make_unique<PetTable>());
        for (int i = 0; i < 4; ++i) tables.m_SKT.push_back(std::make_unique<SkillTable>());
        for (int i = 0; i < 3; ++i) tables.m_ITM.push_back(std::make_unique<ItemTable>());
        for (int i = 0; i < 2; ++i) tables.m_SHT.push_back(std::make_unique<ShopTable>());
        for (int i = 0; i < 3; ++i) tables.m_QST.push_back(std::make_unique<QuestTable>());
        for (int i = 0; i < 2; ++i) tables.m_WPT.push_back(std::make_unique<WeaponTable>());
        Main::m_GameTableManager = &tables;
        user = &eng.scene().root().createChild("UserData").addComponent<UserData>();
        Main::m_UserData = user;
        messages = &eng.scene().root().createChild("Messages").addComponent<MessageBoxManager>();
        Main::m_MessageBoxManager = messages;
    }
    ~NetTest() override {
        // The members are destroyed after this body, the engine before the server, so a request
        // still held is let go first.
        server.Hold(false);
        Main::ClearSlots();
        IDManager::Reset();
        engine::Log::setSink(previousSink_);
    }

    // An empty url stands for the fixture's own server. The default time-out of 1000 s takes 30000
    // frames, far more than RunUntil can step in its 5 s at 3 ms or more each, so a slow machine
    // does not set it off.
    PHPServerLayer& AddLayer(double timeoutSeconds = 1000, std::string url = {}) {
        PHPServerLayer::Settings settings{url.empty() ? server.Url() : url, key, timeoutSeconds};
        PHPServerLayer::Build(eng.scene().root(), settings);
        return *Main::m_PHPServerLayer;
    }

    // The mail box, which holds the mail list the layer receives.
    MailBoxWindow& AddMailBox() {
        engine::GameObject& ui = eng.scene().root().createChild("UI Root (2D)");
        return *MailBoxWindow::Build(ui).getComponent<MailBoxWindow>();
    }

    void Step() {
        clock->advance(kFrame);
        wall->advance(kFrame);
        eng.step();
    }
    // Runs frames (about 3 ms of real time each) until done() holds; false after 5 s of real time.
    bool RunUntil(const std::function<bool()>& done) {
        auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // The condition is tested before the first frame, so no frame runs if it already holds.
        while (!done()) {
            if (std::chrono::steady_clock::now() > giveUp) return false;
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
        }
        return true;
    }
    // There is no sleep here, so game time passes with almost no real time for the network.
    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) Step();
    }

    static engine::EngineConfig Config(std::shared_ptr<engine::ManualClock> clock,
                                       std::shared_ptr<engine::ManualWallClock> wall) {
        engine::EngineConfig c;
        c.clock = std::move(clock);
        c.wallClock = std::move(wall);
        return c;
    }

    // Members are initialised in this order: the server needs the key, and the engine needs both
    // clocks.
    std::string key = GenerateKey();
    FakeGameServer server{key};
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    std::shared_ptr<engine::ManualWallClock> wall = std::make_shared<engine::ManualWallClock>(1.7e9, 32400);
    engine::Engine eng{Config(clock, wall)};
    GameTableManager tables;
    UserData* user = nullptr;
    MessageBoxManager* messages = nullptr;

  private:
    engine::Log::Sink previousSink_;
};

// The keys of a recorded request, in order.
inline std::vector<std::string> KeysOf(const Members& members) {
    std::vector<std::string> keys;
    for (const auto& member : members) keys.push_back(member.first);
    return keys;
}
// The marker for an absent key keeps it distinct from a member that was sent with an empty value.
inline std::string ValueOf(const Members& members, const std::string& key) {
    for (const auto& [k, v] : members)
        if (k == key) return v;
    return "<missing>";
}

}  // namespace nettest
