// The shipped talk table against the shipped art: every lobby character model, background and row
// icon it names exists, and the lobby's in-code captions are the shipped numbered texts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/resources/Resources.h"
#include "game/core/WindowParts.h"
#include "game/lobby/LobbyCaptions.h"
#include "game/tables/GameTableManager.h"
#include "game/tables/TableRow.h"

namespace {

// Binary mode keeps the bytes as stored, including the carriage returns that the caption test
// strips itself. A file that cannot be opened gives an empty string and no error, so callers have
// to check that they got any rows.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(LobbyAssets, EveryTalkRowNamesArtThatExists) {
    auto rows = GameTableManager::ParseTable<TalkTable>(
        "TKT", ReadFile(std::string(PB_TEST_DATA_DIR) + "/GameTable/TKT"));
    // With an empty table the loop below would check nothing.
    ASSERT_GT(rows.size(), 0u);
    engine::Resources resources(PB_TEST_DATA_DIR, PB_TEST_ASSET_DIR);
    int backgrounds = 0;
    for (const auto& row : rows) {
        ASSERT_TRUE(row);
        // The same column names two kinds of art: a sprite for a background row, a model file for
        // a character row. The icon is a sprite for both.
        if (row->m_isBG != 0) {
            ++backgrounds;
            EXPECT_TRUE(resources.sprite(row->ImageFileName).found) << row->ImageFileName;
        } else {
            EXPECT_TRUE(resources.modelFile(row->ImageFileName).has_value()) << row->ImageFileName;
        }
        EXPECT_TRUE(resources.sprite(row->m_IconFileName).found) << row->m_IconFileName;
    }
    // Pins the number of background rows, so one that is lost or flagged as a character shows up
    // even if its art exists.
    EXPECT_EQ(backgrounds, 24);
}

TEST(LobbyAssets, SpriteNamesMayNameASubFolderButNeverLeaveTheSpriteFolder) {
    engine::Resources resources(PB_TEST_DATA_DIR, PB_TEST_ASSET_DIR);
    EXPECT_TRUE(resources.sprite("lobbybg/area_01").found);
    // Names are judged by their form, not by where they lead: "lobbybg/../title_bg" would end up
    // inside the sprite folder and is refused all the same.
    for (const char* name :
         {"lobbybg/../title_bg", "/lobbybg/area_01", "lobbybg//area_01", "lobbybg/", "./title_bg"})
        EXPECT_FALSE(resources.sprite(name).found) << name;
}

TEST(LobbyAssets, InCodeCaptionsAreTheShippedNumberedTexts) {
    std::istringstream lines(ReadFile(std::string(PB_TEST_DATA_DIR) + "/GameTable/ErrorList"));
    std::string line;
    int checked = 0;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> cells;
        std::stringstream split(line);
        for (std::string cell; std::getline(split, cell, '|');) cells.push_back(cell);
        // A text row is its number followed by six languages, hence seven cells. The size test
        // comes first because an empty line has no cells[0]; the digit test skips the heading and
        // keeps std::stoi from throwing on a word.
        if (cells.size() < 7 || !std::isdigit(static_cast<unsigned char>(cells[0][0]))) continue;
        const int id = std::stoi(cells[0]);
        const Caption* caption = LobbyCaptions::Find(id);
        // Most checks hang on this lookup finding something, which is why the matches are counted.
        if (!caption) continue;
        ++checked;
        // Language 0 is in cell 1, since cell 0 holds the number.
        for (int language = 0; language < 6; ++language)
            EXPECT_EQ(WindowParts::Text(*caption, language), cells[static_cast<size_t>(language) + 1])
                << "text " << id << " language " << language;
    }
    // Both ends count, so numbers 3 to 7 would make 5. A caption whose number is absent from the
    // table leaves the count short.
    EXPECT_EQ(checked, LobbyCaptions::kLocked - LobbyCaptions::kStory + 1);
}

}  // namespace
