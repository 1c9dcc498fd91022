// The fixed labels of the title, intro, loading, language and message windows carry the numbers of
// their texts, and the shipped numbered texts say exactly what the windows show before login.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "MessagesFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "game/core/FixedCaptions.h"
#include "game/core/IntroWindow.h"
#include "game/core/LanguageSelectWindow.h"
#include "game/core/LoadingWindow.h"
#include "game/core/LoginWindow.h"
#include "game/core/MessageBoxManager.h"
#include "game/ui/WidgetID.h"

namespace {

using LabelTexts = std::map<int, std::string>;

// Every id the five windows are expected to number, with the window that holds it.
const std::map<int, const char*> kExpectedIds = {
    {20000, "message box Yes"},   {20001, "message box No"}, {20002, "message box OK"},
    {20003, "message box title"}, {20085, "language title"}, {20086, "language close"},
    {20111, "title start"},       {20114, "title tagline"},  {20120, "intro next"},
    {20121, "intro begin"},       {20122, "intro page 0"},   {20123, "intro page 1"},
    {20124, "intro page 2"},      {20125, "intro page 3"},   {20126, "intro page 4"},
    {20127, "loading caption"},
};

class FixedLabelsTest : public MessagesTest, public ::testing::WithParamInterface<int> {
  protected:
    void buildWindows() {
        login = LoginWindow::Build(uiRoot).getComponent<LoginWindow>();
        intro = IntroWindow::Build(uiRoot).getComponent<IntroWindow>();
        loading = LoadingWindow::Build(uiRoot).getComponent<LoadingWindow>();
        language = LanguageSelectWindow::Build(uiRoot).getComponent<LanguageSelectWindow>();
        box = MessageBoxManager::Build(uiRoot).getComponent<MessageBoxManager>();
    }
    // Opens every window the way the game does, which refreshes the captions they manage themselves.
    void openWindows() {
        login->OpenWindow();
        intro->OpenWindow();
        loading->OpenWindow();
        language->OpenWindow();
        box->Add_Message(GameMessageType::ExitGame, "?");
        step();
    }
    // The text of every numbered label in the fixed range, by id (each id must be used once).
    LabelTexts fixedLabels() {
        LabelTexts texts;
        for (WidgetID* id : uiRoot.getComponentsInChildren<WidgetID>(true)) {
            if (id->m_ID < ErrorList::kFirstFixedLabelId || id->m_ID > ErrorList::kLastFixedLabelId) continue;
            auto* label = id->gameObject().getComponent<engine::Label>();
            EXPECT_NE(label, nullptr) << "id " << id->m_ID << " is not on a label's object";
            EXPECT_TRUE(texts.find(id->m_ID) == texts.end()) << "id " << id->m_ID << " used twice";
            if (label) texts[id->m_ID] = label->text();
        }
        return texts;
    }
    void loadShippedTexts() {
        std::ifstream in(std::string(PB_TEST_DATA_DIR) + "/GameTable/ErrorList", std::ios::binary);
        ASSERT_TRUE(in) << "shipped numbered texts missing";
        std::stringstream text;
        text << in.rdbuf();
        writeDataFile("GameTable/ErrorList", text.str());
        ASSERT_GT(ErrorList::Load_ErrorListFile("GameTable/ErrorList"), 0u);
    }
    // Korean and English are the first two language rows of the window.
    void choose(int languageIndex) {
        if (languageIndex == 0)
            language->Click0();
        else
            language->Click1();
    }
    static std::string caption(int id, int languageIndex) {
        const Caption* c = FixedCaptions::Find(id);
        return c ? std::string((*c)[static_cast<size_t>(languageIndex)]) : std::string();
    }

    LoginWindow* login = nullptr;
    IntroWindow* intro = nullptr;
    LoadingWindow* loading = nullptr;
    LanguageSelectWindow* language = nullptr;
    MessageBoxManager* box = nullptr;
};

TEST_P(FixedLabelsTest, TheShippedTextsShowWhatTheWindowsShowedBeforeLogin) {
    profile->m_SelectedLanguageIndex = GetParam();
    buildWindows();
    openWindows();
    const LabelTexts before = fixedLabels();
    for (const auto& [id, what] : kExpectedIds) {
        ASSERT_TRUE(before.count(id)) << what << " (" << id << ") carries no id";
        EXPECT_FALSE(before.at(id).empty()) << what;
    }

    loadShippedTexts();
    IDManager::Init();
    ErrorList::InitVoidDefaultText();
    EXPECT_EQ(fixedLabels(), before) << "the numbered texts differ from the captions shown before login";
    for (int lang = 0; lang < 6; ++lang) {
        profile->m_SelectedLanguageIndex = lang;
        for (const auto& [id, what] : kExpectedIds)
            EXPECT_EQ(ErrorList::GetErrorText(id), caption(id, lang)) << what << ", language " << lang;
    }
    profile->m_SelectedLanguageIndex = GetParam();

    // Opening again after the registry renamed the numbered objects refreshes to the same texts.
    box->ClickNo();
    step(20);
    openWindows();
    EXPECT_EQ(fixedLabels(), before);
}

TEST_P(FixedLabelsTest, ChangingTheLanguageReTextsEveryFixedLabel) {
    const int from = GetParam();
    const int to = 1 - from;
    profile->m_SelectedLanguageIndex = from;
    buildWindows();

    // Before login the in-code captions of the new language; after it the numbered texts.
    for (bool loaded : {false, true}) {
        SCOPED_TRACE(loaded ? "texts loaded" : "before login");
        if (loaded) {
            loadShippedTexts();
            IDManager::Init();
            ErrorList::InitVoidDefaultText();
        }
        choose(to);
        for (const auto& [id, text] : fixedLabels()) EXPECT_EQ(text, caption(id, to)) << id;
        choose(from);
        for (const auto& [id, text] : fixedLabels()) EXPECT_EQ(text, caption(id, from)) << id;
    }
}

INSTANTIATE_TEST_SUITE_P(KoreanAndEnglish, FixedLabelsTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 0 ? std::string("Korean") : std::string("English");
                         });

}  // namespace
