// The options screen: the option file, the switches, the advertisement cool-down and the level reward.
#include "CoreTestFixture.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRoot.h"
#include "game/core/ErrorList.h"
#include "game/core/MessageBoxManager.h"
#include "game/core/OptionWindow.h"
#include "game/core/SFXManager.h"
#include "game/tables/ItemTable.h"
#include "game/tables/LevelTable.h"
#include "game/ui/SwitchOnOff.h"

namespace {

using coretest::CoreTest;

struct FileCase {
    const char* name;
    const char* bytes;  // null: no file
    // The expected states in file order, music first and effects second. Both start as 1, so a
    // rejected file shows up as 1, 1.
    int bgm, fx;
};

class OptionFile : public CoreTest, public ::testing::WithParamInterface<FileCase> {};

TEST_P(OptionFile, OnlyTwoWholeNumbersReplaceTheDefaults) {
    if (GetParam().bytes) writeFile(OptionWindow::kOptionFileName, GetParam().bytes);
    // A window outside the scene is enough, since loading touches only the file and the states.
    OptionWindow window;
    window.LoadOptionStateFile();
    EXPECT_EQ(window.m_OptionState[0], GetParam().bgm);
    EXPECT_EQ(window.m_OptionState[1], GetParam().fx);
}

// Both parts must be read before either is stored: 0,x gives 1, 1 and not 0, 1. A leading blank is
// refused, and 99999999999 is beyond a 32-bit int. Whole numbers other than 0 and 1 are kept as
// they are.
INSTANTIATE_TEST_SUITE_P(
    Files, OptionFile,
    ::testing::Values(FileCase{"Missing", nullptr, 1, 1}, FileCase{"Empty", "", 1, 1},
                      FileCase{"BothOff", "0,0\n", 0, 0}, FileCase{"MusicOff", "0,1", 0, 1},
                      FileCase{"WindowsLineBreak", "1,0\r\n", 1, 0},
                      FileCase{"ExtraPartsIgnored", "0,1,9", 0, 1}, FileCase{"OddValuesKept", "2,7", 2, 7},
                      FileCase{"OnePart", "0", 1, 1}, FileCase{"TrailingComma", "0,", 1, 1},
                      FileCase{"NotANumber", "on,off", 1, 1}, FileCase{"SecondNotANumber", "0,x", 1, 1},
                      FileCase{"Blank", " 0,0", 1, 1}, FileCase{"TooLarge", "99999999999,0", 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

class OptionScreen : public CoreTest {
  protected:
    OptionScreen() {
        user = &addUserData();
        tables = &addTables();
        ui = &eng.scene().root().createChild("UI Root (2D)");
        ui->addComponent<engine::UiRoot>();
        messages = MessageBoxManager::Build(*ui).getComponent<MessageBoxManager>();
        Main::m_MessageBoxManager = messages;
        window = OptionWindow::Build(*ui).getComponent<OptionWindow>();
        sfx = &eng.scene().root().createChild("SFX").addComponent<SFXManager>();
        Main::m_SFXManager = sfx;
        // The first frame runs before the texts are replaced, so the tests work with exactly the
        // three rows below and known wording.
        eng.step();
        ErrorList::Clear();
        ErrorList::LoadFromText(
            "n|ko|en|ja|zh|tw|es\r\n"
            "101|레벨 {0} 보상|Reward at level {0}|a|b|c|d\r\n"
            "156|보상 획득|Reward taken|a|b|c|d\r\n"
            "183|{0}초 후|Wait {0} s|a|b|c|d\r\n",
            "test texts");
        // Counts the language columns after the number, so 0 is ko and 1 is en.
        user->m_SelectedLanguageIndex = 1;
    }
    // The texts are static and would otherwise carry over into the next test.
    ~OptionScreen() override { ErrorList::Clear(); }

    // Presses through the pointer events, as a player would, instead of calling the window's
    // handler. When the path is wrong, the assertion returns from this helper only, and the
    // calling test goes on after the failure.
    void click(const char* path) {
        engine::GameObject* object = window->gameObject().findPath(path);
        ASSERT_NE(object, nullptr) << path;
        auto* button = object->getComponent<engine::Button>();
        button->pointerDown();
        button->pointerUp(true);
    }
    // Gives an empty string when no message is waiting, so a missing message fails a text
    // comparison instead of reading from an empty list.
    std::string lastMessage() const {
        return messages->m_YesNoWindows.empty() ? "" : messages->m_YesNoWindows.back().exp;
    }
    void addLevels(int count) {
        tables->m_LVT.clear();
        tables->m_ITM.clear();
        for (int level = 1; level <= count; ++level) {
            auto row = std::make_unique<LevelTable>();
            row->m_iLevel = level;
            // Level n begins at (n - 1) * 100 points, so level 9 covers 800 to 899. Above the last
            // row the player stays at the highest level.
            row->m_iMinExp = (level - 1) * 100;
            tables->m_LVT.push_back(std::move(row));
        }
        // Items 0 to 7 must exist because the level reward is paid out in these cards.
        for (int slot = 0; slot < 8; ++slot) {
            auto item = std::make_unique<ItemTable>();
            item->index = slot;
            tables->m_ITM.push_back(std::move(item));
        }
    }

    UserData* user = nullptr;
    GameTableManager* tables = nullptr;
    engine::GameObject* ui = nullptr;
    MessageBoxManager* messages = nullptr;
    OptionWindow* window = nullptr;
    SFXManager* sfx = nullptr;
};

TEST_F(OptionScreen, OpeningSetsTheSwitchesFromTheStatesAndShowsTheRewardLevel) {
    window->m_OptionState = {0, 1};
    window->OpenWindow();
    EXPECT_TRUE(window->m_isVisible);
    EXPECT_FALSE(window->m_BGMToggle->_isOn);
    EXPECT_TRUE(window->m_SoundToggle->_isOn);
    // A new profile has its first reward at level 5; text 101 supplies the wording and {0} takes
    // the number.
    EXPECT_EQ(window->m_NeedLevelLabel->text(), "Reward at level 5");
    EXPECT_EQ(window->m_LevelRewardPetCardCntLabel->text(), "x5");
    runFor(0.5);
    EXPECT_TRUE(window->m_MainPanel->activeInHierarchy());
    window->CloseWindow();
    EXPECT_FALSE(window->m_isVisible);
    // m_isVisible changes at once, but the panel is checked only after half a second, which gives
    // the closing time to finish.
    runFor(0.5);
    EXPECT_FALSE(window->m_MainPanel->activeInHierarchy());
}

TEST_F(OptionScreen, FixedLabelsShowTheirNumberedTextOnceLoadedAndTheirOwnCaptionBefore) {
    engine::Label* title = window->gameObject().findPath("Panel/Card/Title")->getComponent<engine::Label>();
    window->OpenWindow();
    // The fixture's texts have no row 20070, so the caption built into the label stays.
    EXPECT_EQ(title->text(), "Options");
    window->CloseWindow();
    // Loading alone does not show in this test; the label is read again after the window has been
    // closed and reopened.
    ErrorList::LoadFromText("n|ko|en|ja|zh|tw|es\r\n20070|환경 설정|Game options|a|b|c|d\r\n", "more texts");
    window->OpenWindow();
    EXPECT_EQ(title->text(), "Game options");
    IDManager::Init();
    EXPECT_EQ(IDManager::FindInID<engine::Label>(20070), title);
}

TEST_F(OptionScreen, TheMusicSwitchStopsAndRestartsTheMusicAndWritesTheFile) {
    window->OpenWindow();
    // Music is put on the channel directly, so that the switch has something to stop and restart.
    audio->setMusic("Lobby", 1);
    audio->playMusic();
    click("Panel/Card/BgmRow/Switch");
    EXPECT_FALSE(audio->isMusicPlaying());
    EXPECT_EQ(readFile(OptionWindow::kOptionFileName), "0,1\n");
    click("Panel/Card/BgmRow/Switch");
    EXPECT_TRUE(audio->isMusicPlaying());
    click("Panel/Card/SoundRow/Switch");
    // The states go from 1,1 to 0,1, back to 1,1 and then to 1,0. Each tap writes both values, not
    // just the one that changed.
    EXPECT_EQ(readFile(OptionWindow::kOptionFileName), "1,0\n");
    EXPECT_FALSE(window->GetOptionOnOffState(static_cast<int>(OptionTypeIndex::SoundFx)));
}

// The player taps the switch where it is drawn; the window's own state (F11, a refused switch)
// moves the switch back, and the option file is left alone (the window remembers its fullscreen).
TEST_F(OptionScreen, TheFullscreenSwitchAsksTheWindowThroughATapAndFollowsIt) {
    engine::Screen& screen = eng.screen();
    window->OpenWindow();
    runFor(0.5);
    EXPECT_FALSE(window->m_FullscreenToggle->_isOn);
    // The position is read half a second after opening, the time the other tests also give the
    // window, and is then converted because taps are queued in screen coordinates.
    const engine::Vec3 at = window->gameObject().findPath("Panel/Card/FullscreenRow/Switch")->worldPosition();
    eng.input().queueTap(screen.canvasToScreen({at.x, at.y}));
    stepFrame();
    // The tap only records a wish. The switch already shows it, and the setFullscreen call below
    // plays the window's answer.
    EXPECT_TRUE(screen.fullscreenWanted());
    EXPECT_TRUE(window->m_FullscreenToggle->_isOn);
    screen.setFullscreen(true);  // the window switched
    stepFrame();
    EXPECT_TRUE(window->m_FullscreenToggle->_isOn);

    screen.setFullscreen(false);  // F11 back to a window
    stepFrame();
    EXPECT_FALSE(window->m_FullscreenToggle->_isOn);
    EXPECT_EQ(readFile(OptionWindow::kOptionFileName), "");

    window->CloseWindow();
    runFor(0.5);
    // Changed while the options are closed, so the switch can only be right if opening reads the
    // screen again.
    screen.setFullscreen(true);
    window->OpenWindow();
    EXPECT_TRUE(window->m_FullscreenToggle->_isOn) << "opening shows the window's state";
}

TEST_F(OptionScreen, TheAdvertisementButtonTellsHowLongToWaitDuringTheCoolDown) {
    Main::m_ServerTime = 1.8e9;
    // 120.5 seconds are cut to 120, and 300 - 120 leaves 180. Without the cut the remainder would
    // be 179.5.
    user->m_LastGetAdsTime = 1.8e9 - 120.5;
    window->ClickAdsBtn();
    EXPECT_EQ(lastMessage(), "Wait 180 s") << "whole seconds elapsed, then the rest of the cool-down";
    user->m_LastGetAdsTime = 1.8e9 - 120;
    window->ClickAdsBtn();
    EXPECT_EQ(lastMessage(), "Wait 180 s");
    messages->m_YesNoWindows.clear();
    // The exact limit: at 300 seconds the cool-down is over, so no waiting message may appear.
    user->m_LastGetAdsTime = 1.8e9 - 300;
    window->ClickAdsBtn();
    EXPECT_TRUE(messages->m_YesNoWindows.empty());
}

TEST_F(OptionScreen, TheLevelRewardIsTakenOncePerFiveLevels) {
    addLevels(12);
    user->m_CurExp = 850;  // level 9
    int64_t jewels = user->m_HaveJewel;
    click("Panel/Card/LevelReward/TakeBtn");
    // Level 9 is past the reward level 5, so one click pays 100 jewels and five of each card and
    // moves the next reward to 10. Cards 0 and 7 stand for the first and last of the eight.
    EXPECT_EQ(int64_t{user->m_HaveJewel}, jewels + 100);
    EXPECT_EQ(tables->Find_ITM_Table(0)->m_CurCnt, 5);
    EXPECT_EQ(tables->Find_ITM_Table(7)->m_CurCnt, 5);
    EXPECT_EQ(int32_t{user->m_NextGetLevelReward}, 10);
    EXPECT_EQ(lastMessage(), "Reward taken");
    EXPECT_EQ(window->m_NeedLevelLabel->text(), "Reward at level 10");

    // Level 9 is below 10, so this click pays nothing and adds no message either.
    click("Panel/Card/LevelReward/TakeBtn");
    EXPECT_EQ(int64_t{user->m_HaveJewel}, jewels + 100);
    EXPECT_EQ(messages->m_YesNoWindows.size(), 1u);

    // Level 12 is past 10, so this click pays once and sets 15, which is out of reach for now.
    user->m_CurExp = 1500;  // level 12: one reward per click
    window->ClickLevelRewardBtn();
    EXPECT_EQ(int32_t{user->m_NextGetLevelReward}, 15);
}

}  // namespace
