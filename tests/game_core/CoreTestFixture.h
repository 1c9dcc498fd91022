/*
 * Gives each test a fresh engine whose time moves only when the test asks for it. The constructor
 * resets the static slots and ids, mutes the log and hands the engine its fake platform and audio;
 * the destructor resets the statics again and restores the log. In between, a test adds the
 * profile, tables or Main it needs, which also fills the slots for the first two, and then
 * advances with runFor or stepFrame.
 */
#pragma once
// An engine on manual frame and wall clocks, a platform whose data folder is a fresh temporary
// folder, silent audio that records what it was asked, and empty registry slots before and after
// every test.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/app/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "game/core/Main.h"
#include "game/profile/UserData.h"
#include "game/tables/GameTableManager.h"
#include "game/ui/IDManager.h"

namespace coretest {

class TempFolder {
  public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "pb-core-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs a writable buffer. On failure
        // the path stays empty and the destructor removes nothing.
        path_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~TempFolder() {
        // The error code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    // A copy would delete the folder while the other object still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

class FakePlatform final : public engine::Platform {
  public:
    explicit FakePlatform(std::string dataPath) : dataPath_(std::move(dataPath)) {}
    std::string deviceId = "d3v1ce0123456789abcdef0123456789";
    bool neverSleeps = false;

    std::string deviceUniqueIdentifier() override { return deviceId; }
    engine::SystemLanguage systemLanguage() const override { return engine::SystemLanguage::Korean; }
    std::string persistentDataPath() override { return dataPath_; }
    bool openUrl(const std::string&) override { return false; }
    void setScreenNeverSleeps(bool never) override { neverSleeps = never; }

  private:
    std::string dataPath_;
};

class CoreTest : public ::testing::Test {
  protected:
    static constexpr double kFrame = 1.0 / 30;

    CoreTest() {
        Main::ClearSlots();
        IDManager::Reset();
        previousSink_ = engine::Log::setSink([](engine::LogLevel, std::string_view) {});
        auto platformOwned = std::make_unique<FakePlatform>(folder.path());
        // Taken before the move: the engine owns the platform, and this pointer only lets tests
        // look at it.
        platform = platformOwned.get();
        eng.setPlatform(std::move(platformOwned));
        auto audioOwned = std::make_unique<engine::SilentAudio>();
        audio = audioOwned.get();
        eng.setAudio(std::move(audioOwned));
    }
    ~CoreTest() override {
        // Runs before the members are destroyed, so the slots are emptied while the objects they
        // point to still exist.
        Main::ClearSlots();
        IDManager::Reset();
        engine::Log::setSink(previousSink_);
    }

    // Runs whole frames for `seconds` of app time.
    void runFor(double seconds) { eng.runUntil(eng.time().time + seconds - 1e-6); }
    // Both clocks move by the same amount before the step, so the frame sees app time and wall
    // time in agreement.
    void stepFrame(double seconds = kFrame) {
        clock->advance(seconds);
        wall->advance(seconds);
        eng.step();
    }

    UserData& addUserData() {
        auto& user = eng.scene().root().createChild("UserData").addComponent<UserData>();
        Main::m_UserData = &user;
        return user;
    }
    GameTableManager& addTables() {
        auto& tables = eng.scene().root().createChild("GameTableManager").addComponent<GameTableManager>();
        Main::m_GameTableManager = &tables;
        return tables;
    }
    Main& addMain() { return eng.scene().root().createChild("Main").addComponent<Main>(); }

    // A file that does not exist reads as an empty string.
    std::string readFile(const std::string& name) const {
        std::ifstream in(folder.path() + "/" + name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void writeFile(const std::string& name, const std::string& bytes) const {
        std::ofstream(folder.path() + "/" + name, std::ios::binary) << bytes;
    }

    // Static because it runs while the members are still being initialised. The engine shares the
    // clocks with the test, which can therefore move them.
    static engine::EngineConfig config(std::shared_ptr<engine::ManualClock> clock,
                                       std::shared_ptr<engine::ManualWallClock> wall) {
        engine::EngineConfig c;
        c.clock = std::move(clock);
        c.wallClock = std::move(wall);
        return c;
    }

    // Declaration order matters: eng needs both clocks when it is built, and it is destroyed
    // before the folder is removed.
    TempFolder folder;
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    std::shared_ptr<engine::ManualWallClock> wall = std::make_shared<engine::ManualWallClock>(1.7e9, 32400);
    engine::Engine eng{config(clock, wall)};
    FakePlatform* platform = nullptr;
    engine::SilentAudio* audio = nullptr;

  private:
    engine::Log::Sink previousSink_;
};

}  // namespace coretest
