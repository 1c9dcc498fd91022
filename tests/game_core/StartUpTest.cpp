// Start-up as the scene builds it: managers in their slots, then Main reading the local files.
#include "CoreTestFixture.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRoot.h"
#include "game/core/CoreManagers.h"
#include "game/core/FPSSHOW.h"
#include "game/core/IntroWindow.h"
#include "game/core/LobbyManager.h"
#include "game/core/LogCallback.h"
#include "game/core/LoginWindow.h"
#include "game/core/OptionWindow.h"

namespace {

using coretest::CoreTest;

// Builds the start scene by hand in a fixed order, UI root first, then the windows, then the
// managers, and lets CreateMain run last, because the tests expect the local files to have been
// read by the time it returns. The checks then go through the static slots of Main, which connect
// windows and managers. Two tests write no files or swap them between rounds, so defaults and bad
// entries are covered too. The overlay tests at the end need no Main: they feed the frame rate and
// the log to small objects built on the spot.
class StartUp : public CoreTest {
  protected:
    // The intro and login windows are put into Main's slots by hand here, so call this before
    // CreateMain in each test that reads those slots. The returned root is what the first test
    // compares with the UI camera slot.
    engine::GameObject& buildUi() {
        engine::GameObject& ui = eng.scene().root().createChild("UI Root (2D)");
        ui.addComponent<engine::UiRoot>();
        OptionWindow::Build(ui);
        Main::m_IntroWindow = IntroWindow::Build(ui).getComponent<IntroWindow>();
        Main::m_LoginWindow = LoginWindow::Build(ui).getComponent<LoginWindow>();
        CoreManagers::Build(eng.scene().root().createChild("Managers"));
        return ui;
    }
};

TEST_F(StartUp, MainReadsTheOptionAndIntroFilesAndRegistersTheWidgets) {
    // Both files have to exist before CreateMain, since the expectations follow it without a frame
    // in between. The text 0,1 must come back as the array {0, 1}, with the line end ignored.
    writeFile("OptionState", "0,1\n");
    writeFile("IntroShow", "1\n");
    addUserData();
    engine::GameObject& ui = buildUi();
    CoreManagers::CreateMain(eng.scene().root());
    EXPECT_EQ(Main::m_OptionWindow->m_OptionState, (std::array<int, 2>{0, 1}));
    EXPECT_TRUE(Main::m_IntroWindow->m_isIntroShowed);
    EXPECT_TRUE(IDManager::IsInitialised());
    EXPECT_EQ(Main::m_UICamera, &ui);
    EXPECT_NE(Main::m_LobbyManager, nullptr);
    EXPECT_NE(Main::m_SFXManager, nullptr);
    EXPECT_NE(Main::m_FileIO, nullptr);
}

TEST_F(StartUp, WithoutLocalFilesOptionsStayOnAndTheIntroIsDue) {
    addUserData();
    buildUi();
    CoreManagers::CreateMain(eng.scene().root());
    // Without a file both options must read 1, which differs from the {0, 1} of the test above, so
    // a file left over from another run would show up here.
    EXPECT_EQ(Main::m_OptionWindow->m_OptionState, (std::array<int, 2>{1, 1}));
    EXPECT_FALSE(Main::m_IntroWindow->m_isIntroShowed);
}

// The tutorial's seen-flags live on the story table's rows; the table manager reads them from the local
// file right after loading the tables.
TEST_F(StartUp, TheTableManagerLoadsTheTutorialFlagsRightAfterTheTables) {
    // One round of the loop: the file's text and the flags expected on the first rows of the story
    // table. Rows past the end of the seen list are not checked.
    struct Case {
        const char* name;
        const char* file;  // null: no file
        std::vector<int> seen;
    };
    const Case cases[] = {
        {"no file: nothing seen", nullptr, {0, 0, 0, 0}},
        {"the flags in row order", "1,0,1\n", {1, 0, 1, 0}},
        {"an entry that is not a number is skipped", "1,x,1", {1, 0, 1, 0}},
    };
    for (const Case& c : cases) {
        // Removes what the previous round wrote, so that a case without a file really finds none.
        std::filesystem::remove(folder.path() + "/tutorial01");
        if (c.file) writeFile("tutorial01", c.file);
        engine::GameObject& holder = eng.scene().root().createChild("Tables");
        GameTableManager& tables = holder.addComponent<GameTableManager>();
        // The flags are checked after a single frame, so tables and flags both have to be loaded
        // within it.
        stepFrame();
        // Stops before the loop below could index past the end of a table that is too short or
        // empty.
        ASSERT_GE(tables.m_STT.size(), c.seen.size()) << "the shipped story table";
        for (size_t row = 0; row < c.seen.size(); ++row)
            EXPECT_EQ(tables.m_STT[row]->m_isSaw, c.seen[row]) << c.name << ", row " << row;
        // Each round needs a fresh manager that loads again. The extra frame lets the removal take
        // effect before the next one is added.
        holder.destroy();
        stepFrame();
    }
}

TEST_F(StartUp, TitleOpensTheTitleScreenAgainOnEverySetStateAndTheLobbyClosesIt) {
    addUserData();
    buildUi();
    CoreManagers::CreateMain(eng.scene().root());
    LobbyManager& lobby = *Main::m_LobbyManager;
    // The lobby must have come to LOGIN by itself before the test moves it on. Otherwise the later
    // states would be checked from an unknown start.
    runFor(0.5);
    ASSERT_EQ(lobby.GetState(), GAMEROOMSTATE::LOGIN);
    lobby.SetState(GAMEROOMSTATE::TITLE);
    stepFrame();
    EXPECT_TRUE(Main::m_LoginWindow->m_isVisible);
    Main::m_LoginWindow->ClickStartBtn();
    stepFrame();
    EXPECT_EQ(lobby.GetState(), GAMEROOMSTATE::LOBBY);
    EXPECT_FALSE(Main::m_LoginWindow->m_isVisible);
    // The second change to TITLE is the point of the test: the window was closed by the start
    // button in between, so it has to open again and not just the first time.
    lobby.SetState(GAMEROOMSTATE::TITLE);
    stepFrame();
    EXPECT_TRUE(Main::m_LoginWindow->m_isVisible);
}

TEST(FpsOverlay, RateIsAWholeNumberWithThousandsSeparators) {
    EXPECT_EQ(FPSSHOW::FormatRate(1.f / 30), "30 FPS");
    EXPECT_EQ(FPSSHOW::FormatRate(1.f / 59.6f), "60 FPS");
    EXPECT_EQ(FPSSHOW::FormatRate(0.0005f), "2,000 FPS");
    EXPECT_EQ(FPSSHOW::FormatRate(0), "0 FPS");
    EXPECT_EQ(FPSSHOW::FormatRate(-1), "0 FPS");
}

TEST_F(CoreTest, FpsOverlayShowsTheSmoothedRateEveryFrame) {
    engine::GameObject& ui = eng.scene().root().createChild("UI Root (2D)");
    ui.addComponent<engine::UiRoot>();
    engine::GameObject& overlay = FPSSHOW::Build(ui);
    // A full second of frames gives the smoothed value time to settle before the text is read.
    runFor(1);
    EXPECT_EQ(overlay.getComponent<engine::Label>()->text(), "30 FPS");
}

}  // namespace

namespace {

using coretest::CoreTest;

TEST_F(CoreTest, LogOverlayShowsTheLastMessageAndKeepsThePreviousSinkInformed) {
    std::vector<std::string> forwarded;
    // The sink is global, so the old one is kept and put back at the end. The lambda refers to a
    // local vector and must not stay installed once the test returns.
    engine::Log::Sink outer = engine::Log::setSink(
        [&forwarded](engine::LogLevel, std::string_view message) { forwarded.emplace_back(message); });
    {
        auto& object = eng.scene().root().createChild("LogOverlay");
        auto& message = object.createChild("Message").addComponent<engine::Label>();
        auto& overlay = object.addComponent<LogCallback>();
        overlay.m_MessageLabel = &message;
        engine::Log::warning("sprite missing: hero_cape");
        stepFrame();
        EXPECT_EQ(message.text(), "[warning] sprite missing: hero_cape");
        EXPECT_FALSE(overlay.LastTrace().empty());
        // A message logged while the overlay is inactive must still reach the earlier sink.
        object.setActive(false);
        engine::Log::info("after the overlay");
    }
    // Each message arrives once and in its raw form; the level prefix belongs to the label's text
    // alone.
    EXPECT_EQ(forwarded, (std::vector<std::string>{"sprite missing: hero_cape", "after the overlay"}));
    engine::Log::setSink(outer);
}

}  // namespace
