/*
 * Checks how the chosen language reaches numbered labels, the root's font face, per-language
 * pictures and the title window. The shared state is the profile's m_SelectedLanguageIndex: clicks
 * in the language window set it, while some tests write it directly and then call OpenWindow or
 * UpdateSprite. The numbered texts come from a small list loaded in the fixture's constructor, so
 * labels are compared with known entries.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "MessagesFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"
#include "game/core/DeviceID.h"
#include "game/core/LanguageSelectWindow.h"
#include "game/core/LanguageSprite.h"
#include "game/core/LanguageWidgetSprite.h"
#include "game/core/LobbyManager.h"
#include "game/core/LoginWindow.h"
#include "game/ui/WidgetID.h"

namespace {

class LanguageTest : public MessagesTest {
  protected:
    LanguageTest() : window(*LanguageSelectWindow::Build(uiRoot).getComponent<LanguageSelectWindow>()) {
        Main::m_LanguageSelectWindow = &window;
        // Each row holds a number and six texts in the order of the language indexes 0 to 5.
        // Number 19999 has texts on purpose: a label that keeps its old text then proves the lower
        // bound, not a missing entry.
        ErrorList::LoadFromText(
            "H\r\n20001|시작|Start|開始|开始|開始|Empezar\r\n"
            "19999|낮음|low|low|low|low|low\r\n",
            "test");
    }
    // The given text is a placeholder: whether it is still there later tells an untouched label
    // from a refreshed one.
    engine::Label& numberedLabel(engine::GameObject& parent, int id, const std::string& text) {
        engine::GameObject& o = parent.createChild("Numbered");
        auto& label = o.addComponent<engine::Label>();
        label.setText(text);
        o.addComponent<WidgetID>(id);
        return label;
    }
    // Maps an index to the matching click method through member pointers. The index must be 0 to
    // 5, because the array access is not range checked.
    void clickLanguage(int index) {
        using Click = void (LanguageSelectWindow::*)();
        constexpr std::array<Click, 6> clicks = {
            &LanguageSelectWindow::Click0, &LanguageSelectWindow::Click1, &LanguageSelectWindow::Click2,
            &LanguageSelectWindow::Click3, &LanguageSelectWindow::Click4, &LanguageSelectWindow::Click5};
        (window.*clicks[static_cast<size_t>(index)])();
    }

    LanguageSelectWindow& window;
};

TEST_F(LanguageTest, EachClickSetsTheLanguageAndTheFaceOfItsGlyphs) {
    struct Case {
        int index;
        engine::FontFace face;
        const char* text;
    };
    // Indexes 2 and 4 have the same text, so only the face tells them apart; 0, 1 and 5 share the
    // Korean face, so there only the text does.
    const Case cases[] = {
        {0, engine::FontFace::Korean, "시작"},
        {1, engine::FontFace::Korean, "Start"},
        {2, engine::FontFace::Japanese, "開始"},
        {3, engine::FontFace::SimplifiedChinese, "开始"},
        {4, engine::FontFace::TraditionalChinese, "開始"},
        {5, engine::FontFace::Korean, "Empezar"},
    };
    engine::Label& label = numberedLabel(uiRoot, 20001, "");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        clickLanguage(c.index);
        EXPECT_EQ(profile->m_SelectedLanguageIndex, c.index);
        // The face is optional, and reading it through * while empty would be undefined behaviour,
        // so the test stops here if it has no value.
        ASSERT_TRUE(uiRoot.getComponent<engine::UiRoot>()->face().has_value());
        EXPECT_EQ(*uiRoot.getComponent<engine::UiRoot>()->face(), c.face);
        EXPECT_EQ(label.text(), c.text);
    }
}

TEST_F(LanguageTest, SwitchingReTextsNumberedLabelsAboveTheFixedBoundAtOnceInactiveOnesToo) {
    engine::GameObject& hiddenWindow = uiRoot.createChild("HiddenWindow");
    engine::Label& inside = numberedLabel(hiddenWindow, 20001, "old");
    // Deactivating the parent before the click means the label is found only if the search covers
    // inactive objects too.
    hiddenWindow.setActive(false);
    engine::Label& low = numberedLabel(uiRoot, 19999, "stays");
    engine::Label& unknown = numberedLabel(uiRoot, 20555, "old");
    engine::GameObject& plain = uiRoot.createChild("NoLabel");
    // This object has a number but no label. Nothing is expected of it afterwards; the click just
    // has to get past it.
    plain.addComponent<WidgetID>(20001);

    window.Click1();
    EXPECT_EQ(inside.text(), "Start");
    EXPECT_EQ(low.text(), "stays");
    EXPECT_EQ(unknown.text(), "") << "a number the list lacks gives the empty text";
}

TEST_F(LanguageTest, OpeningSwitchesOnTheCurrentLanguagesToggleOnly) {
    // Index 3 is neither the fixture's default of 0 nor an end of the range, so a toggle left at
    // its default would show.
    profile->m_SelectedLanguageIndex = 3;
    window.OpenWindow();
    step();
    EXPECT_TRUE(window.m_isVisible);
    EXPECT_TRUE(window.m_MainPanel->activeSelf());
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(window.m_Btns[static_cast<size_t>(i)]->getComponent<engine::Toggle>()->value(), i == 3)
            << i;
    // Switching a toggle on while opening must not act as a choice and overwrite the stored
    // language.
    EXPECT_EQ(profile->m_SelectedLanguageIndex, 3);

    tap(*window.m_Btns[1]);
    step();
    EXPECT_EQ(profile->m_SelectedLanguageIndex, 1) << "a tap on a row chooses its language";
    EXPECT_FALSE(window.m_Btns[3]->getComponent<engine::Toggle>()->value());

    window.CloseWindow();
    runFor(0.5);
    EXPECT_FALSE(window.m_isVisible);
    EXPECT_FALSE(window.m_MainPanel->activeSelf());
}

TEST_F(LanguageTest, PerLanguagePicturesTakeTheEntryOfTheCurrentLanguage) {
    engine::GameObject& o = uiRoot.createChild("Picture");
    auto& sprite = o.addComponent<engine::Sprite>();
    auto& widgetPicture = o.addComponent<LanguageWidgetSprite>();
    auto& plainPicture = o.addComponent<LanguageSprite>();
    widgetPicture.m_Target = &sprite;
    plainPicture.m_Target = &sprite;
    // Both components write to the same sprite, so the names carry a letter for the writer and a
    // digit for the entry: "w4" can only come from widgetPicture at index 4.
    for (size_t i = 0; i < 6; ++i) {
        widgetPicture.m_Sprite[i] = "w" + std::to_string(i);
        plainPicture.m_Sprite[i] = "p" + std::to_string(i);
    }
    profile->m_SelectedLanguageIndex = 4;
    widgetPicture.UpdateSprite();
    EXPECT_EQ(sprite.spriteName(), "w4");
    profile->m_SelectedLanguageIndex = 2;
    plainPicture.UpdateSprite();
    EXPECT_EQ(sprite.spriteName(), "p2");

    // The sprite still shows "p2" from the update above, so an emptied entry 5 must leave that
    // name in place.
    plainPicture.m_Sprite[5].clear();
    profile->m_SelectedLanguageIndex = 5;
    plainPicture.UpdateSprite();
    EXPECT_EQ(sprite.spriteName(), "p2") << "an empty entry keeps the picture";
    widgetPicture.m_Target = nullptr;
    widgetPicture.UpdateSprite();
    // The fixture's constructor reset the counts; the bound of 2 stands for one warning for the
    // empty entry and one for the missing target.
    EXPECT_GE(engine::Log::warningCount(), 2);
}

TEST_F(LanguageTest, TheTitleShowsTheRibbonsOfTheLanguageAndStartAsksForTheLobby) {
    LoginWindow& title = *LoginWindow::Build(uiRoot).getComponent<LoginWindow>();
    profile->m_NickName = "Hero";
    profile->m_SelectedLanguageIndex = 2;
    title.OpenWindow();
    EXPECT_TRUE(title.m_isVisible);
    EXPECT_TRUE(title.m_MainPanel->activeSelf());
    EXPECT_EQ(title.m_LanguageSprite1->m_Target->spriteName(), "title_lang_2");
    EXPECT_EQ(title.m_LanguageSprite2->m_Target->spriteName(), "title_lang_2");
    EXPECT_EQ(title.m_NickNameLabel->text(), "Hero");

    title.ClickStartBtn();  // no room-state machine yet: logged, nothing else
    auto& lobby = eng.scene().root().createChild("LobbyManager").addComponent<LobbyManager>();
    Main::m_LobbyManager = &lobby;
    // Cleared first, so that finding it true afterwards shows that the click set it.
    lobby.m_ActiveOnce = false;
    title.ClickStartBtn();
    EXPECT_EQ(lobby.GetState(), GAMEROOMSTATE::LOBBY);
    EXPECT_TRUE(lobby.m_ActiveOnce);

    title.CloseWindow();
    EXPECT_FALSE(title.m_isVisible);
    EXPECT_FALSE(title.m_MainPanel->activeSelf());
}

// The identifier is the guest account's secret: the label shows only its start.
TEST_F(LanguageTest, TheDeviceIdLabelShowsOnlyTheStartOfTheIdentifier) {
    LoginWindow& title = *LoginWindow::Build(uiRoot).getComponent<LoginWindow>();
    title.OpenWindow();
    step();
    auto* label = title.m_MainPanel->find("DeviceID")->getComponent<engine::Label>();
    // RecordingPlatform returns 32 characters, of which the label keeps the first eight and adds
    // an ellipsis; a shorter text such as "abc" stays whole, without one.
    EXPECT_EQ(label->text(), "4f2a9c0e…");
    EXPECT_EQ(DeviceID::ShownText("abc"), "abc");
}

}  // namespace
