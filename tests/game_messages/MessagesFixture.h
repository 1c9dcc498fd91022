/*
 * Gives each test its own engine and scene, an emptied folder and cleared static state. Derived
 * fixtures build their windows under uiRoot, queue taps, and then call step or runFor, because
 * nothing happens until frames run. The constructor must clear the state shared through Main,
 * ErrorList and IDManager before a window is built, and the destructor clears it again for the
 * next test.
 */
#pragma once
// An engine on a manual clock (30 frames per second, 640 x 1136 screen) with a recording platform
// whose data folder is a temporary folder of this process, a profile in Main::m_UserData and an
// interface root "UI Root (2D)". Log lines are kept so tests can look for a reason.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/ui/UiRoot.h"
#include "game/core/ErrorList.h"
#include "game/core/Main.h"
#include "game/profile/UserData.h"
#include "game/ui/IDManager.h"

// Returns fixed values for the device identifier and the system language, so results do not depend
// on the machine, and records URLs instead of opening them.
class RecordingPlatform : public engine::Platform {
  public:
    explicit RecordingPlatform(std::string folder) : folder_(std::move(folder)) {}
    std::string deviceUniqueIdentifier() override { return "4f2a9c0e17b34d65a8e0c3b1d2f4e6a7"; }
    engine::SystemLanguage systemLanguage() const override { return engine::SystemLanguage::Korean; }
    std::string persistentDataPath() override { return folder_; }
    bool openUrl(const std::string& url) override {
        openedUrls.push_back(url);
        return true;
    }
    void setScreenNeverSleeps(bool) override {}

    std::vector<std::string> openedUrls;

  private:
    std::string folder_;
};

class MessagesTest : public ::testing::Test {
  protected:
    static constexpr double kFrame = 1.0 / 30;

    MessagesTest() {
        // The folder name is the same for every test of a process, so files such as IntroShow
        // would otherwise carry over into the next test.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_ + "/data/GameTable");
        std::filesystem::create_directories(folder_ + "/home");
        Main::ClearSlots();
        ErrorList::Clear();
        IDManager::Reset();
        engine::Log::resetCounts();
        previousSink_ =
            engine::Log::setSink([this](engine::LogLevel, std::string_view m) { logLines.emplace_back(m); });
        eng.screen().setSize(640, 1136);
        auto platform = std::make_unique<RecordingPlatform>(folder_ + "/home");
        // The raw pointer is taken before ownership moves to the engine, so tests can still read
        // openedUrls.
        platform_ = platform.get();
        eng.setPlatform(std::move(platform));
        uiRoot.addComponent<engine::UiRoot>();
        profile = &eng.scene().root().createChild("UserData").addComponent<UserData>();
        profile->m_SelectedLanguageIndex = 0;
        Main::m_UserData = profile;
    }
    ~MessagesTest() override {
        Main::ClearSlots();
        ErrorList::Clear();
        IDManager::Reset();
        // The sink captures this. Members are destroyed in reverse order, logLines before eng, so
        // a line logged while the engine shuts down would otherwise be written into a dead vector.
        engine::Log::setSink(previousSink_);
    }

    void step(int frames = 1) {
        // The target lies a microsecond short of the frame's end, so that rounding in the summed
        // time does not cost an extra frame.
        for (int i = 0; i < frames; ++i) eng.runUntil(eng.time().time + kFrame - 1e-6);
    }
    void runFor(double seconds) { eng.runUntil(eng.time().time + seconds - 1e-6); }
    // A tap on the centre of an object, queued for the next frame.
    void tap(const engine::GameObject& object) {
        engine::Vec3 p = object.worldPosition();
        // Positions are in canvas units but the input queue takes screen coordinates, hence the
        // conversion. A step or runFor must follow for the tap to arrive.
        eng.input().queueTap(eng.screen().canvasToScreen({p.x, p.y}));
    }
    bool logged(std::string_view part) const {
        for (const std::string& line : logLines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    std::string localFile(const std::string& name) const { return folder_ + "/home/" + name; }
    void writeDataFile(const std::string& path, const std::string& text) const;

    // Static because it runs while eng is being initialised, before the fixture is complete; it
    // gets the folder as an argument.
    static engine::EngineConfig config(const std::string& folder) {
        engine::EngineConfig c;
        c.clock = std::make_shared<engine::ManualClock>();
        c.dataDir = folder + "/data";
        return c;
    }

    // Must stay declared before eng, as members are initialised in declaration order and config
    // reads it. The process id keeps test processes that run side by side out of each other's
    // files.
    const std::string folder_ =
        std::filesystem::temp_directory_path().string() + "/pb_messages_tests_" + std::to_string(::getpid());
    engine::Engine eng{config(folder_)};
    engine::GameObject& uiRoot = eng.scene().root().createChild("UI Root (2D)");
    UserData* profile = nullptr;
    RecordingPlatform* platform_ = nullptr;
    std::vector<std::string> logLines;

  private:
    engine::Log::Sink previousSink_;
};
