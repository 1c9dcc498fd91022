/*
 * Feeds small hand-written tables to ErrorList and reads them back by number and language. Loading
 * parses the rows into a static list, GetErrorText looks up a number there in the profile's
 * language, and InitVoidDefaultText copies such texts into labels registered by id. The tests
 * therefore load first, then set the language, then read. Lookups that find nothing are expected
 * to give an empty string.
 */
#include <gtest/gtest.h>

#include <string>

#include "MessagesFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "game/core/ErrorList.h"
#include "game/ui/WidgetID.h"

namespace {

// Header, rows for texts 100 (twice), 101 with a line feed inside a cell, a placeholder row, a row
// without a Korean text, a blank line and the piece after the last row end.
const std::string kTable =
    "Index|KOR|ENG|JPN|CHS|CHT|ESP\r\n"
    "100|첫째|first|一番|第一|第一|primero\r\n"
    "101|둘\n째|sec\nond|二番|第二|第二|segundo\r\n"
    "100|중복|duplicate|重複|重复|重複|duplicado\r\n"
    "|||||||\r\n"
    "102||no korean|||||\r\n"
    "\r\n"
    "103|셋째|third|三番|第三|第三|tercero\r\n"
    "999|trailing piece";

class ErrorListTest : public MessagesTest {
  protected:
    // The id on the label is what IDManager::Init later finds it by, so labels must be made before
    // that call. The starting text shows afterwards whether the label was overwritten.
    engine::Label& numberedLabel(int id, const std::string& text) {
        engine::GameObject& o = uiRoot.createChild("Label");
        o.addComponent<engine::Label>().setText(text);
        o.addComponent<WidgetID>(id);
        return *o.getComponent<engine::Label>();
    }
};

TEST_F(ErrorListTest, EveryTextIsEmptyBeforeTheListIsLoaded) {
    // Covers numbers inside and outside the label range, and a negative one, none of which may
    // fail on an empty list.
    for (int n : {0, 1, 100, 20000, 20700, -1}) EXPECT_EQ(ErrorList::GetErrorText(n), "") << n;
}

TEST_F(ErrorListTest, RowsFollowTheTableFormatAndTheFirstDuplicateWins) {
    // The four rows are 100, 101, the second 100 and 103. The duplicate is stored and counted, but
    // a lookup stops at the first 100 and gives "first".
    EXPECT_EQ(ErrorList::LoadFromText(kTable, "test"), 4u);
    struct Case {
        int language, number;
        const char* text;
    };
    const Case cases[] = {
        {0, 100, "첫째"},  {1, 100, "first"}, {5, 100, "primero"}, {2, 100, "一番"}, {1, 101, "sec\nond"},
        {1, 103, "third"}, {4, 103, "第三"},  {1, 102, ""},  // skipped: empty Korean cell
        {1, 999, ""},                                        // the piece after the last row end is not a row
        {1, 0, ""},                                          // the placeholder row is skipped
    };
    for (const Case& c : cases) {
        profile->m_SelectedLanguageIndex = c.language;
        EXPECT_EQ(ErrorList::GetErrorText(c.number), c.text)
            << "language " << c.language << " text " << c.number;
    }
}

TEST_F(ErrorListTest, LoadsTheResourceAndAppendsOnEveryLoad) {
    writeDataFile("GameTable/ErrorList", kTable);
    EXPECT_EQ(ErrorList::Load_ErrorListFile("GameTable/ErrorList"), 4u);
    // The second load does not replace the first: 4 rows and 4 more make 8. Lookups still answer
    // from the earliest match.
    EXPECT_EQ(ErrorList::Load_ErrorListFile("GameTable/ErrorList"), 4u);
    EXPECT_EQ(ErrorList::m_ErrorList.size(), 8u);
    profile->m_SelectedLanguageIndex = 1;
    EXPECT_EQ(ErrorList::GetErrorText(100), "first");
}

TEST_F(ErrorListTest, BadInputIsLoggedAndSkipped) {
    // A resource that does not exist adds no rows, and its path must appear in the log.
    EXPECT_EQ(ErrorList::Load_ErrorListFile("GameTable/Missing"), 0u);
    EXPECT_TRUE(logged("GameTable/Missing"));
    // The first line is taken as the header. Neither abc nor 12x is a whole number, so those rows
    // are dropped, and only row 7 is counted although most of its language cells are missing.
    EXPECT_EQ(
        ErrorList::LoadFromText("H\r\nabc|text|t|t|t|t|t\r\n12x|x|x|x|x|x|x\r\n7|only korean\r\n", "bad"),
        1u);
    EXPECT_GE(engine::Log::errorCount(), 2);
    profile->m_SelectedLanguageIndex = 1;
    EXPECT_EQ(ErrorList::GetErrorText(7), "") << "a missing language is the empty text";
    profile->m_SelectedLanguageIndex = 0;
    EXPECT_EQ(ErrorList::GetErrorText(7), "only korean");
}

TEST_F(ErrorListTest, ALanguageIndexOutOfRangeFallsBackToEnglish) {
    ErrorList::LoadFromText(kTable, "test");
    // The six languages are 0 to 5, so -1 and 6 sit just outside either end.
    for (int index : {-1, 6, 99}) {
        profile->m_SelectedLanguageIndex = index;
        EXPECT_EQ(ErrorList::GetErrorText(100), "first") << index;
    }
    // Without a profile there is no language index to read, and English has to serve here as well.
    Main::m_UserData = nullptr;
    EXPECT_EQ(ErrorList::GetErrorText(100), "first") << "no profile";
}

TEST_F(ErrorListTest, InitVoidDefaultTextFillsTheRegisteredLabelsOfTheFixedRange) {
    // The table also has texts for 19999 and 20701, one outside each end of the range. Labels with
    // those ids must keep their text because of the range, not because a text is lacking.
    ErrorList::LoadFromText(
        "H\r\n19999|a|a|a|a|a|a\r\n20000|시작|start|s|s|s|s\r\n20700|끝|end|e|e|e|e\r\n"
        "20701|b|b|b|b|b|b\r\n",
        "ids");
    engine::Label& below = numberedLabel(19999, "keep");
    engine::Label& first = numberedLabel(20000, "");
    engine::Label& last = numberedLabel(20700, "");
    engine::Label& above = numberedLabel(20701, "keep");
    // Switched off before Init, so registration and filling both have to reach a label that is not
    // active.
    last.gameObject().setActive(false);
    IDManager::Init();
    profile->m_SelectedLanguageIndex = 1;
    ErrorList::InitVoidDefaultText();
    EXPECT_EQ(first.text(), "start");
    EXPECT_EQ(last.text(), "end") << "inactive labels are filled too";
    EXPECT_EQ(below.text(), "keep");
    EXPECT_EQ(above.text(), "keep");
}

}  // namespace
