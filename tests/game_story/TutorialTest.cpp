// First-visit hints: the "tutorial01" show-state file (its format and its damaged forms, read by the
// table loader), the hook rule, and the windows that call their hook when they open.
#include <functional>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/ui/UiRoot.h"
#include "game/battle/StageManager.h"
#include "game/core/FileIO.h"
#include "game/core/OptionWindow.h"
#include "game/lobby/BossStageListWindow.h"
#include "game/lobby/NormalStageListWindow.h"
#include "game/lobby/StoryListWindow.h"
#include "game/story/TalkWindowManager.h"
#include "game/story/TutorialManager.h"
#include "tests/game_core/CoreTestFixture.h"

namespace {

using coretest::CoreTest;
using Hint = TutorialManager::Hint;

// A story table of three hints; row i speaks "hint i" in every language.
std::string ThreeRowStoryTable() {
    // Cells are parted by bars and rows by a carriage return and line feed. The bare line feed
    // inside a cell only parts the lines of one talk list, so row 1 holds "charindex=0" and
    // "speech=hint 1" in each language cell.
    std::string text = "index|Help1|Help2|ko|en|ja|hans|hant|es\r\n";
    for (int row = 0; row < 3; ++row) {
        text += std::to_string(row) + "|Window|tutorial";
        for (int language = 0; language < 6; ++language)
            text += "|charindex=0\nspeech=hint " + std::to_string(row);
        text += "\r\n";
    }
    return text;
}

// Fixture for the hints. It builds the table, tutorial and dialogue managers but loads nothing by
// itself, so a test can first write the show-state file and then choose the story table through
// LoadTables.
class Tutorial : public CoreTest {
  protected:
    Tutorial() {
        addUserData().m_SelectedLanguageIndex = 1;
        tables = &addTables();
        // While disabled, an engine step does not bring in the shipped tables. The window tests
        // switch it back on to get them.
        tables->setEnabled(false);  // loaded by the tests, with the table of their choice
        tutorial = &TutorialManager::Build(eng.scene().root());
        Main::m_StageManager = &eng.scene().root().createChild("Stage").addComponent<StageManager>();
        ui = &eng.scene().root().createChild("UI Root (2D)");
        ui->addComponent<engine::UiRoot>();
        TalkWindowManager::Build(*ui);
    }

    // Loads every table the way the game does; only the story table is given (the others stay empty).
    void LoadTables(std::optional<std::string> storyTable = ThreeRowStoryTable()) {
        tables->LoadGameTable([storyTable](std::string_view path) -> std::optional<std::string> {
            if (path == "GameTable/STT") return storyTable;
            return std::nullopt;
        });
        // Must follow the table load, because the entries of the file are matched to the story
        // rows by position.
        tutorial->LoadShowStateFile();  // as the table manager's start does after its tables
    }
    // Returns the flags in row order, the same order as the numbers in the file.
    std::vector<int> Saw() const {
        std::vector<int> saw;
        for (const auto& row : tables->m_STT) saw.push_back(row->m_isSaw);
        return saw;
    }
    bool Talking() const { return Main::m_TalkWindowManager->m_isVisible; }
    std::string Speech() const { return Main::m_TalkWindowManager->m_TalkWindowState.m_Speech; }

    GameTableManager* tables = nullptr;
    TutorialManager* tutorial = nullptr;
    engine::GameObject* ui = nullptr;
};

// One form of the file before the load, with the flags and the file expected after it. A null
// content means no file at all, while an empty string means a file with nothing in it.
struct FileCase {
    const char* name;
    const char* content;  // null: no file
    std::vector<int> saw;
    const char* fileAfter;  // what the file holds after the load (null: no file)
};

class TutorialFile : public Tutorial, public ::testing::WithParamInterface<FileCase> {};

TEST_P(TutorialFile, LoadsWithTheTablesAndRepairsWhatItCannotRead) {
    // Has to be written before LoadTables, which reads it.
    if (GetParam().content) writeFile(TutorialManager::kShowStateFile, GetParam().content);
    LoadTables();
    EXPECT_EQ(Saw(), GetParam().saw);
    // Null here means that loading must not create the file either.
    if (GetParam().fileAfter)
        EXPECT_EQ(FileIO::readStringFromFile(TutorialManager::kShowStateFile), GetParam().fileAfter);
    else
        EXPECT_FALSE(std::filesystem::exists(FileIO::pathForDocumentsFile(TutorialManager::kShowStateFile)));
}

// A piece that is no whole number in range counts as 0 in its own place and does not shift the
// others: "1,x,1" gives 1, 0, 1. The list is cut or filled to the three rows and written back, so
// "1" becomes "1,0,0". A missing file stays missing and an empty one stays empty.
INSTANTIATE_TEST_SUITE_P(
    Files, TutorialFile,
    ::testing::Values(FileCase{"Missing", nullptr, {0, 0, 0}, nullptr}, FileCase{"Empty", "", {0, 0, 0}, ""},
                      FileCase{"OnePerRow", "1,0,1", {1, 0, 1}, "1,0,1"},
                      FileCase{"ShortKeepsTheRestUnshown", "1", {1, 0, 0}, "1,0,0"},
                      FileCase{"ExtraEntriesIgnored", "1,1,0,1,1,7", {1, 1, 0}, "1,1,0"},
                      FileCase{"PieceNotANumber", "1,x,1", {1, 0, 1}, "1,0,1"},
                      FileCase{"EmptyPieces", ",,1", {0, 0, 1}, "0,0,1"},
                      FileCase{"NumberWithTrailingText", "1,1a,1", {1, 0, 1}, "1,0,1"},
                      FileCase{"OutOfRangeNumber", "99999999999,1,1", {0, 1, 1}, "0,1,1"},
                      FileCase{"Garbage", "\xff\xfe\x01", {0, 0, 0}, "0,0,0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Tutorial, WithoutAStoryTableTheFileIsNeitherReadNorOverwritten) {
    writeFile(TutorialManager::kShowStateFile, "1,1,1\n");
    LoadTables(std::nullopt);
    // The hook is called directly here, so the test raises the flag that WindowOpens would
    // otherwise handle.
    tutorial->m_FirstOpen = true;
    tutorial->WeaponInvenWindow();
    EXPECT_FALSE(Talking());
    // With no rows, a save would replace the player's progress with an empty list, so the bytes
    // must be unchanged.
    EXPECT_EQ(readFile(TutorialManager::kShowStateFile), "1,1,1\n");
}

TEST_F(Tutorial, AHintPlaysOnceAndStaysShownAfterARestart) {
    LoadTables();
    TutorialManager::WindowOpens(Hint::DestoryInvenWindow);
    EXPECT_TRUE(Talking());
    EXPECT_EQ(Speech(), "hint 2");
    // The file is written when the hint starts, before the dialogue is closed, so leaving the game
    // in the middle of a hint does not bring it back. The raw text ends with a line feed.
    EXPECT_EQ(readFile(TutorialManager::kShowStateFile), "0,0,1\n");
    // Without closing, Talking() would still be true from the first hint and the next check could
    // not tell the two apart.
    Main::m_TalkWindowManager->CloseWindow();

    TutorialManager::WindowOpens(Hint::DestoryInvenWindow);
    EXPECT_FALSE(Talking()) << "the second opening plays the hint again";
    // The flag is dropped even when no hint plays, so it cannot leak into a later hook call.
    EXPECT_FALSE(tutorial->m_FirstOpen);

    // The next start of the game reads the file with the tables.
    tables->m_STT.clear();
    // Fresh rows start as not shown, so the 1 expected for row 2 can come only from the file.
    LoadTables();
    EXPECT_EQ(Saw(), (std::vector<int>{0, 0, 1}));
    TutorialManager::WindowOpens(Hint::DestoryInvenWindow);
    EXPECT_FALSE(Talking());
}

TEST_F(Tutorial, AHookCalledWithoutTheFirstOpenFlagPlaysItsHintWhateverTheRowSays) {
    LoadTables();
    tables->m_STT[0]->m_isSaw = 1;
    // With the flag down the hook skips the shown check and plays row 0 although it is marked, and
    // it saves nothing.
    tutorial->m_FirstOpen = false;
    tutorial->WeaponInvenWindow();
    EXPECT_TRUE(Talking());
    EXPECT_EQ(Speech(), "hint 0");
    EXPECT_FALSE(std::filesystem::exists(FileIO::pathForDocumentsFile(TutorialManager::kShowStateFile)));
}

TEST_F(Tutorial, AnEmptyTalkListMarksTheRowShownAndOpensNothing) {
    LoadTables();
    // Talk is indexed by language, and the fixture selected language 1, so this empties the list
    // that would be played.
    tables->m_STT[1]->Talk[1].clear();
    TutorialManager::WindowOpens(Hint::ItemInvenWindow);
    EXPECT_FALSE(Talking());
    EXPECT_EQ(Saw(), (std::vector<int>{0, 1, 0}));
}

TEST_F(Tutorial, AHookPastTheStoryTableDoesNothing) {
    LoadTables();
    // This hint's number lies beyond the three rows. The call must return without touching a row
    // and still drop the flag.
    TutorialManager::WindowOpens(Hint::EventItemWindow);
    EXPECT_FALSE(Talking());
    EXPECT_FALSE(tutorial->m_FirstOpen);
    EXPECT_EQ(Saw(), (std::vector<int>{0, 0, 0}));
}

TEST_F(Tutorial, TheHintSpeaksTheSelectedLanguage) {
    LoadTables();
    // The generated rows say the same in all languages, so one list is changed to make the choice
    // of language visible.
    tables->m_STT[0]->Talk[0] = {"speech=힌트"};
    Main::m_UserData->m_SelectedLanguageIndex = 0;
    TutorialManager::WindowOpens(Hint::WeaponInvenWindow);
    EXPECT_EQ(Speech(), "힌트");
    EXPECT_EQ(Main::m_TalkWindowManager->m_BgIndex, TutorialManager::kHintBackground);
}

// The windows of the lobby that have a hook call it when they open, before they fill.
struct WindowCase {
    const char* name;
    Hint hint;
    std::function<void(engine::GameObject& ui)> build;
    std::function<void()> open;
};

class TutorialWindow : public Tutorial, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(TutorialWindow, FirstOpeningPlaysItsHint) {
    tables->setEnabled(true);
    eng.step();  // the shipped tables, the story table with a hint for every window
    // The value of a hint is also its row in the story table.
    const size_t row = static_cast<size_t>(GetParam().hint);
    // The row is indexed below, so a short table has to stop the test here.
    ASSERT_GT(tables->m_STT.size(), row);
    GetParam().build(*ui);
    // Opening comes after building, because building fills the Main slot through which the window
    // is opened.
    GetParam().open();
    EXPECT_TRUE(Talking());
    EXPECT_EQ(tables->m_STT[row]->m_isSaw, 1);
    EXPECT_FALSE(tutorial->m_FirstOpen);
}

// The type of the slot picks the window class. The slot is held by reference because the cases are
// made before any test runs, when no window exists yet; the pointer is read only when the window
// is opened.
template <class W>
WindowCase windowCase(const char* name, Hint hint, W*& slot) {
    return {name, hint, [](engine::GameObject& ui) { W::Build(ui); }, [&slot] { slot->OpenWindow(); }};
}

INSTANTIATE_TEST_SUITE_P(
    Windows, TutorialWindow,
    ::testing::Values(windowCase("Options", Hint::OptionWindow, Main::m_OptionWindow),
                      windowCase("NormalStages", Hint::NormalStageListWindow, Main::m_NormalStageListWindow),
                      windowCase("BossStages", Hint::BossStageListWindow, Main::m_BossStageListWindow),
                      windowCase("StoryList", Hint::StoryListWindow, Main::m_StoryListWindow)),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TutorialHints, EveryHookNamesItsStoryTableRow) {
    // The shipped story table names the hook of each hint row in its first help column.
    GameTableManager tables;
    // Reads the folder directly, without an engine or a frame step.
    tables.LoadGameTable(GameTableManager::FolderSource(PB_TEST_DATA_DIR "/GameTable"));
    // Guards the indexing in the loop. The table may have more rows than there are hooks.
    ASSERT_GE(tables.m_STT.size(), static_cast<size_t>(TutorialManager::kHintCount));
    for (size_t row = 0; row < TutorialManager::HintNames().size(); ++row)
        EXPECT_EQ(tables.m_STT[row]->m_Help1, TutorialManager::HintNames()[row]) << "row " << row;
}

}  // namespace
