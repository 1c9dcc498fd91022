// The back key: which of the windows on show it acts on, and when it does nothing.
#include "CoreTestFixture.h"
#include "engine/ui/UiRoot.h"
#include "game/core/BackKeyHandler.h"
#include "game/core/ErrorList.h"
#include "game/core/IntroWindow.h"
#include "game/core/LanguageSelectWindow.h"
#include "game/core/LoadingWindow.h"
#include "game/core/MessageBoxManager.h"
#include "game/core/OptionWindow.h"

namespace {

using coretest::CoreTest;

// One bit per window, so a set of open windows fits in one number that show takes and shownNow
// returns.
enum Shown : unsigned { kBox = 1, kLoading = 2, kLanguage = 4, kIntro = 8, kOption = 16 };

struct BackCase {
    const char* name;
    unsigned shown;
    bool mustUpdate;
    unsigned shownAfter;
};

// Builds the five windows under one UI root and registers each in its Main slot, because show and
// shownNow reach them only through those slots. TEST_F cases may use this parameterised class too,
// as long as they never call GetParam.
class BackKey : public CoreTest, public ::testing::WithParamInterface<BackCase> {
  protected:
    BackKey() {
        addUserData();
        ui = &eng.scene().root().createChild("UI Root (2D)");
        ui->addComponent<engine::UiRoot>();
        Main::m_MessageBoxManager = MessageBoxManager::Build(*ui).getComponent<MessageBoxManager>();
        Main::m_OptionWindow = OptionWindow::Build(*ui).getComponent<OptionWindow>();
        Main::m_IntroWindow = IntroWindow::Build(*ui).getComponent<IntroWindow>();
        Main::m_LanguageSelectWindow = LanguageSelectWindow::Build(*ui).getComponent<LanguageSelectWindow>();
        Main::m_LoadingWindow = LoadingWindow::Build(*ui).getComponent<LoadingWindow>();
        addMain();
        eng.step();
    }
    // Opens the windows whose bits are set, then runs half a second so that the queued message box
    // is on show as well.
    void show(unsigned shown) {
        if (shown & kBox) Main::m_MessageBoxManager->Add_Message(GameMessageType::NorMessage, "ban notice");
        if (shown & kLoading) Main::m_LoadingWindow->OpenWindow();
        if (shown & kLanguage) Main::m_LanguageSelectWindow->OpenWindow();
        if (shown & kIntro) Main::m_IntroWindow->OpenWindow();
        if (shown & kOption) Main::m_OptionWindow->OpenWindow();
        runFor(0.5);
    }
    static unsigned shownNow() {
        return (Main::m_MessageBoxManager->isShow ? kBox : 0u) |
               (Main::m_LoadingWindow->m_isVisible ? kLoading : 0u) |
               (Main::m_LanguageSelectWindow->m_isVisible ? kLanguage : 0u) |
               (Main::m_IntroWindow->m_isVisible ? kIntro : 0u) |
               (Main::m_OptionWindow->m_isVisible ? kOption : 0u);
    }
    // Queues the key before stepping: one frame must be enough for it to be handled.
    void pressBack() {
        eng.input().queueBackKey();
        stepFrame();
    }

    engine::GameObject* ui = nullptr;
};

TEST_P(BackKey, TheFirstApplicableRuleActs) {
    show(GetParam().shown);
    // Stops here if a window failed to open; otherwise it would pass for one closed by the key.
    ASSERT_EQ(shownNow(), GetParam().shown);
    // Set only after the windows are up, so the latch affects nothing but the key press.
    Main::m_MustUpdate = GetParam().mustUpdate;
    pressBack();
    EXPECT_EQ(shownNow(), GetParam().shownAfter);
}

// At most one window closes per press. BoxBeforeEverything starts as 1 + 16 + 8 = 25 and ends as
// 24: only the box bit goes. Loading with options stays at 18, since the key is used up without
// closing either.
INSTANTIATE_TEST_SUITE_P(
    Windows, BackKey,
    ::testing::Values(BackCase{"NothingShown", 0, false, 0}, BackCase{"OptionsClose", kOption, false, 0},
                      BackCase{"BoxBeforeEverything", kBox | kOption | kIntro, false, kOption | kIntro},
                      BackCase{"IntroBeforeOptions", kIntro | kOption, false, kOption},
                      BackCase{"LanguageBeforeIntro", kLanguage | kIntro | kOption, false, kIntro | kOption},
                      BackCase{"LoadingSwallowsTheKey", kLoading | kOption, false, kLoading | kOption},
                      BackCase{"UpdateLatchIgnoresEvenTheBox", kBox | kOption, true, kBox | kOption}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BackKey, TheDismissedBoxDoesNotCarryOutItsActionAndTheNextOneFollows) {
    Main::m_MessageBoxManager->Add_Message(GameMessageType::ExitApp, "maintenance");
    Main::m_MessageBoxManager->Add_Message(GameMessageType::NorMessage, "second");
    // Time for the first box to appear; the second waits in the queue until that one is dismissed.
    runFor(0.2);
    pressBack();
    EXPECT_FALSE(eng.quitRequested());
    runFor(0.2);
    EXPECT_TRUE(Main::m_MessageBoxManager->isShow);
    EXPECT_EQ(Main::m_MessageBoxManager->m_CurWindowInfo.exp, "second");
}

TEST_F(BackKey, TheExitPromptIsAskedAndASecondPressDismissesIt) {
    ErrorList::Clear();
    // After the row number 185 come the texts in header order, ko first. Language index 1 below
    // therefore picks the en column, "Quit the game?".
    ErrorList::LoadFromText("n|ko|en|ja|zh|tw|es\r\n185|종료할까요?|Quit the game?|a|b|c|d\r\n",
                            "test texts");
    Main::m_UserData->m_SelectedLanguageIndex = 1;
    BackKeyHandler::QueueExitPrompt();
    runFor(0.2);
    ASSERT_TRUE(Main::m_MessageBoxManager->isShow);
    EXPECT_EQ(Main::m_MessageBoxManager->m_CurWindowInfo.WindowType, GameMessageType::ExitGame);
    EXPECT_EQ(Main::m_MessageBoxManager->m_CurWindowInfo.exp, "Quit the game?");
    pressBack();
    EXPECT_FALSE(Main::m_MessageBoxManager->isShow);
    EXPECT_FALSE(eng.quitRequested());
    // The texts are static and would otherwise stay loaded for later tests.
    ErrorList::Clear();
}

TEST_F(BackKey, WithoutTheKeyNothingIsHandled) {
    show(kOption);
    stepFrame();
    EXPECT_TRUE(Main::m_OptionWindow->m_isVisible);
}

// Uses the plain fixture, whose window slots are all empty, and calls Handle directly. It returns
// the name of the slot it acted on, or an empty string when no rule applied.
TEST_F(CoreTest, RulesOfMissingWindowsAndEmptySlotsAreSkipped) {
    EXPECT_EQ(BackKeyHandler::Handle(), "");
    auto& options = eng.scene().root().createChild("Options").addComponent<OptionWindow>();
    Main::m_OptionWindow = &options;
    options.OpenWindow();
    EXPECT_EQ(BackKeyHandler::Handle(), "m_OptionWindow");
    EXPECT_FALSE(options.m_isVisible);
}

}  // namespace
