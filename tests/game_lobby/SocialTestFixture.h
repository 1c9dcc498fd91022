/*
 * Gives each test its own engine, scene and recording device, and offers helpers that act on them
 * like a player. SetUp first clears the static state that outlives a test, then builds the
 * managers, the windows and the texts in that order; TearDown destroys the engine before it clears
 * that state again. Time moves only through Step, which Tap and RunFor use too, so a test decides
 * exactly how many frames pass between an action and its check.
 */
#pragma once
// The lobby with its mail box, quest window and both ranking windows, on the shipped tables and
// numbered texts, with the profile, the message box queue, the jewel display and the stage manager,
// on 1/30 s frames of a manual clock. No server layer: replies are handed to the windows directly.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRoot.h"
#include "game/battle/StageManager.h"
#include "game/core/ErrorList.h"
#include "game/core/Main.h"
#include "game/core/MessageBoxManager.h"
#include "game/economy/JewelWindow.h"
#include "game/lobby/InfinityDungeon2RankingWindow.h"
#include "game/lobby/InfinityDungeonRankingWindow.h"
#include "game/lobby/LobbyWindow.h"
#include "game/lobby/MailBoxWindow.h"
#include "game/lobby/QuestWindow.h"
#include "game/profile/UserData.h"
#include "game/tables/GameTableManager.h"
#include "game/ui/IDManager.h"

namespace socialtest {

// A device whose data folder is a fresh temporary folder and whose browser only records addresses.
class SocialPlatform final : public engine::Platform {
  public:
    SocialPlatform() {
        // mkdtemp replaces the six X characters inside pattern itself, so after a successful call
        // pattern is the real folder name. On failure it returns null and folder_ stays empty.
        std::string pattern = (std::filesystem::temp_directory_path() / "pb-social-XXXXXX").string();
        folder_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~SocialPlatform() override {
        // The overload with an error code does not throw on a file system error, which matters in
        // a destructor. The empty check skips the case where no folder was made.
        std::error_code ignored;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
    }
    std::string deviceUniqueIdentifier() override { return "social-test-device"; }
    engine::SystemLanguage systemLanguage() const override { return engine::SystemLanguage::English; }
    std::string persistentDataPath() override { return folder_; }
    // Reports success without opening anything; tests read the requested addresses from opened, in
    // call order.
    bool openUrl(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
    void setScreenNeverSleeps(bool) override {}
    std::vector<std::string> opened;

  private:
    std::string folder_;
};

class SocialTest : public ::testing::Test {
  protected:
    static constexpr double kFrame = 1.0 / 30;

    void SetUp() override {
        // Main's slots and the registered ids are static and could still point into an earlier
        // test's scene, so they are emptied before anything new is built.
        Main::ClearSlots();
        IDManager::Reset();
        // Silences the log for the test. setSink hands back the sink it replaces, which TearDown
        // puts back.
        previousSink_ = engine::Log::setSink([](engine::LogLevel, std::string_view) {});
        engine::EngineConfig config;
        // The engine shares this clock with the fixture, which is why Step can move the engine's
        // time.
        config.clock = clock;
        eng = std::make_unique<engine::Engine>(config);
        auto device = std::make_unique<SocialPlatform>();
        // Taken before the move below, after which device is null. The engine owns the platform,
        // so this pointer lives as long as eng.
        platform = device.get();
        eng->setPlatform(std::move(device));
        engine::GameObject& managers = eng->scene().root().createChild("Managers");
        tables = &GameTableManager::Build(managers);
        user = &managers.createChild("UserData").addComponent<UserData>();
        Main::m_UserData = user;
        // Index 1 selects English, the language of the label texts that the tests compare.
        user->m_SelectedLanguageIndex = 1;
        stage = &managers.createChild("StageManager").addComponent<StageManager>();
        Main::m_StageManager = stage;
        ui = &eng->scene().root().createChild("UI Root (2D)");
        ui->addComponent<engine::UiRoot>();
        lobby = LobbyWindow::Build(*ui).getComponent<LobbyWindow>();
        ranking = InfinityDungeonRankingWindow::Build(*ui).getComponent<InfinityDungeonRankingWindow>();
        ranking2 = InfinityDungeon2RankingWindow::Build(*ui).getComponent<InfinityDungeon2RankingWindow>();
        mailBox = MailBoxWindow::Build(*ui).getComponent<MailBoxWindow>();
        quests = QuestWindow::Build(*ui).getComponent<QuestWindow>();
        JewelWindow::Build(*ui);
        messages = MessageBoxManager::Build(*ui).getComponent<MessageBoxManager>();
        Step();
        // GetErrorText answers with an empty string until a list is loaded, so without this line
        // comparisons with numbered texts would prove nothing.
        ErrorList::Load_ErrorListFile("GameTable/ErrorList");
    }
    void TearDown() override {
        // Destroys the scene first, and with it the objects behind the plain pointers below, while
        // the static lists and slots are still filled and the log is still silent. ErrorList is
        // cleared because loading appends, so the rows would pile up from test to test.
        eng.reset();
        ErrorList::Clear();
        Main::ClearSlots();
        IDManager::Reset();
        engine::Log::setSink(previousSink_);
    }

    void Step() {
        // The clock moves before the engine steps, so the step sees a full 1/30 s gone by.
        clock->advance(kFrame);
        eng->step();
    }
    void RunFor(double seconds) {
        // Measured on the engine's own time, so it runs whole frames until at least this much has
        // passed: 0.5 s takes about 15.
        const double end = eng->time().time + seconds;
        while (eng->time().time < end) Step();
    }
    // A player's tap at the object's place on the canvas, through the pointer path.
    void Tap(const engine::GameObject& object) {
        const engine::Vec3 at = object.worldPosition();
        // The tap is queued in screen coordinates, hence the conversion from the canvas. The two
        // frames after it let the tap be handled before the caller looks at the result.
        eng->input().queueTap(eng->screen().canvasToScreen({at.x, at.y}));
        Step();
        Step();
    }
    engine::GameObject& Find(const std::string& name) {
        engine::GameObject* object = eng->scene().find(name);
        EXPECT_NE(object, nullptr) << name;
        // A missing object has already failed the test above; returning the root keeps the
        // reference valid, so the test can run on and report the name.
        return object ? *object : eng->scene().root();
    }
    // The texts of the queued message boxes, oldest first, with the one on show.
    std::vector<std::string> MessageTexts() const {
        std::vector<std::string> texts;
        // The box on show is held apart from the queue, and m_CurWindowInfo is only read while
        // isShow says that it is current.
        if (messages->isShow) texts.push_back(messages->m_CurWindowInfo.exp);
        for (const YesNoWindowElement& box : messages->m_YesNoWindows) texts.push_back(box.exp);
        return texts;
    }

    // Created with the fixture object itself, so it already exists when SetUp puts it into the
    // engine's configuration.
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    std::unique_ptr<engine::Engine> eng;
    SocialPlatform* platform = nullptr;
    GameTableManager* tables = nullptr;
    UserData* user = nullptr;
    StageManager* stage = nullptr;
    engine::GameObject* ui = nullptr;
    LobbyWindow* lobby = nullptr;
    InfinityDungeonRankingWindow* ranking = nullptr;
    InfinityDungeon2RankingWindow* ranking2 = nullptr;
    MailBoxWindow* mailBox = nullptr;
    QuestWindow* quests = nullptr;
    MessageBoxManager* messages = nullptr;

  private:
    engine::Log::Sink previousSink_;
};

}  // namespace socialtest
