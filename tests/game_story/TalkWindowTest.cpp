// The story dialogue: the keyword table, the speakers' sides, portraits, tap advancing and the end of
// the dialogue with the stage's talking flag.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/model/Model.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRoot.h"
#include "game/battle/StageManager.h"
#include "game/core/SFXManager.h"
#include "game/story/TalkWindowManager.h"
#include "game/story/TalkWindowRightFace.h"
#include "tests/game_core/CoreTestFixture.h"

namespace {

using coretest::CoreTest;

// Fixture for the story dialogue. It builds the dialogue under a UI root with a sound manager and
// a stage in the Main slots, then swaps the shipped speakers for three of its own. Tests feed
// lines through OpenWindow or ApplyLine, advance with ClickBtn, and read the window's public
// state, the two faces and the recorded sounds.
class TalkWindow : public CoreTest {
  protected:
    TalkWindow() {
        // Has to match the CharName slot that addSpeaker fills, or the name labels would be looked
        // up in an empty entry.
        addUserData().m_SelectedLanguageIndex = 1;
        tables = &addTables();
        sfx = &eng.scene().root().createChild("SFX").addComponent<SFXManager>();
        Main::m_SFXManager = sfx;
        // talkSounds() counts effects by this same name, so the two strings must change together.
        sfx->m_AudioSource = {"talknext_touch"};
        stage = &eng.scene().root().createChild("StageManager").addComponent<StageManager>();
        Main::m_StageManager = stage;
        engine::GameObject& ui = eng.scene().root().createChild("UI Root (2D)");
        ui.addComponent<engine::UiRoot>();
        TalkWindowManager::Build(ui);
        window = Main::m_TalkWindowManager;
        eng.step();  // the table manager loads the shipped tables on its first frame
        // Must come after the step above. Cleared earlier, the list would be filled again by the
        // load, and shipped rows could answer for indexes 3, 5 and 6.
        tables->m_TKT.clear();
        addSpeaker(3, "Three", "char/hero");
        addSpeaker(5, "Five", "monster/slime");
        addSpeaker(6, "NoPicture", "");
    }
    // The rows land in slots 0, 1 and 2 under the indexes 3, 5 and 6, so a speaker is found only
    // if the dialogue searches by m_Index and not by position.
    void addSpeaker(int index, const std::string& name, const std::string& path) {
        auto row = std::make_unique<TalkTable>();
        row->m_Index = index;
        row->CharName[1] = name;
        row->ImageFileName = path;
        tables->m_TKT.push_back(std::move(row));
    }
    // The side must be 0 or 1, as the other face is reached with 1 - side.
    TalkWindowRightFace& face(int side) const {
        return *window->m_TalkWindowRightFace[static_cast<size_t>(side)];
    }
    // Tests read this straight after a tap, with no engine frame in between, so a replaced
    // portrait has to leave the face root at once and not at the end of the frame.
    size_t portraits(int side) const { return face(side).m_FaceRoot->childCount(); }
    // Adds up over all the effects recorded since the fixture was built, so tests compare running
    // totals and not the sounds of one tap.
    size_t talkSounds() const {
        size_t count = 0;
        for (const auto& effect : audio->effects()) count += effect.name == "talknext_touch";
        return count;
    }

    GameTableManager* tables = nullptr;
    SFXManager* sfx = nullptr;
    StageManager* stage = nullptr;
    TalkWindowManager* window = nullptr;
};

// One line and its effect. The check is a plain function pointer, so the lambdas given for it
// cannot capture and see only the state passed in.
struct LineCase {
    const char* name;
    const char* line;
    bool isSpeech;
    void (*check)(const TalkWindowState&);
};

class TalkLine : public TalkWindow, public ::testing::WithParamInterface<LineCase> {};

TEST_P(TalkLine, AppliesEveryKeywordTheLineContains) {
    // The window's own background number differs from both values the cases expect in the state, 4
    // and 0, so a mix-up of the two fields would show.
    window->m_BgIndex = 7;
    // The result says whether the line holds a speech, which is what ends the reading of lines for
    // one tap.
    EXPECT_EQ(window->ApplyLine(GetParam().line), GetParam().isSpeech);
    GetParam().check(window->m_TalkWindowState);
}

// Each case gets a new fixture, so fields its line does not touch still have their starting
// values: speaker 0, side 1, background 0 and an empty speech.
INSTANTIATE_TEST_SUITE_P(
    Keywords, TalkLine,
    ::testing::Values(LineCase{"Bg", "bg=4", false,
                               [](const TalkWindowState& s) { EXPECT_EQ(s.m_BgIndex, 4); }},
                      LineCase{"CharIndex", "charindex=-1", false,
                               [](const TalkWindowState& s) { EXPECT_EQ(s.m_CharIndex, -1); }},
                      LineCase{"CharState", "charstate=2", false,
                               [](const TalkWindowState& s) { EXPECT_EQ(s.m_CharState, 2); }},
                      LineCase{"CharSide", "charside=0", false,
                               [](const TalkWindowState& s) { EXPECT_EQ(s.m_CharSide, 0); }},
                      LineCase{"LoadAniFile", "loadanifile=char/hero", false,
                               [](const TalkWindowState& s) { EXPECT_EQ(s.m_LoadFileName, "char/hero"); }},
                      LineCase{"SetAniName", "setaniname=wave", false,
                               [](const TalkWindowState& s) { EXPECT_EQ(s.m_SetAniName, "wave"); }},
                      LineCase{"MustNeedAction", "mustNeedAction=drag^3", false,
                               [](const TalkWindowState& s) {
                                   // The value is split at the caret: "drag^3" gives the action
                                   // "drag" and the required count 3.
                                   EXPECT_EQ(s.m_CurTalkPassActionString, "drag");
                                   EXPECT_EQ(s.m_CurTalkPassActionRequireCnt, 3);
                               }},
                      LineCase{"MaskAccepted", "SetMask=1^2^3", false,
                               [](const TalkWindowState& s) {
                                   // The keyword is accepted without being taken for a speech, and
                                   // the speaker stays at its starting value.
                                   EXPECT_EQ(s.m_CharIndex, 0);
                                   EXPECT_TRUE(s.m_Speech.empty());
                               }},
                      LineCase{"PieceTypeAccepted", "SetPieceType=4^5", false,
                               [](const TalkWindowState& s) { EXPECT_EQ(s.m_CharSide, 1); }},
                      LineCase{"Speech", "speech=Hello there", true,
                               [](const TalkWindowState& s) { EXPECT_EQ(s.m_Speech, "Hello there"); }},
                      LineCase{"BadNumberKeepsTheField", "charindex=three", false,
                               [](const TalkWindowState& s) { EXPECT_EQ(s.m_CharIndex, 0); }},
                      // Keywords are found by substring: one line may hold several of them.
                      LineCase{"SpeechAndAniName", "setaniname=speech", true,
                               [](const TalkWindowState& s) {
                                   // The value itself contains the word "speech", so the line
                                   // matches two keywords. Both take the text after the equals
                                   // sign, and the line counts as a speech.
                                   EXPECT_EQ(s.m_SetAniName, "speech");
                                   EXPECT_EQ(s.m_Speech, "speech");
                               }},
                      LineCase{"PathWithBg", "loadanifile=bg/lantern", false,
                               [](const TalkWindowState& s) {
                                   // The path contains "bg", so the background keyword matches as
                                   // well, but "bg/lantern" does not parse and that field is left
                                   // alone.
                                   EXPECT_EQ(s.m_LoadFileName, "bg/lantern");
                                   EXPECT_EQ(s.m_BgIndex, 0);  // the path is no number
                               }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TalkWindow, TheBackgroundLineShowsTheCallersNumberNotItsOwn) {
    // One call reads up to the first speech, so the background and the speaker are both applied
    // before the checks. The sprite name is built from the 9 passed here, while the 4 in the line
    // reaches only the state.
    window->OpenWindow({"bg=4", "charindex=3", "speech=Hi"}, 9);
    EXPECT_TRUE(window->m_BgSprite->gameObject().activeSelf());
    EXPECT_EQ(window->m_BgSprite->spriteName(), "bg9");
    EXPECT_EQ(window->m_TalkWindowState.m_BgIndex, 4);
}

// The cell form of a talk list: quotes removed, lines of 0 or 1 characters dropped.
constexpr const char* kTalkCell =
    "bg=1\n\"charindex=3\"\nspeech=Hello\nx\n\ncharindex=5\nspeech=Hi\ncharindex=3\nspeech=Back again";

TEST_F(TalkWindow, SpeakersAlternateSidesAndTheTapAfterTheLastSpeechCloses) {
    const std::vector<std::string> lines = GameTableManager::StringParser(kTalkCell);
    // The cell has nine pieces. The "x" and the empty one are dropped, which leaves seven.
    ASSERT_EQ(lines.size(), 7u);
    window->OpenWindow(lines, 2);
    EXPECT_TRUE(window->m_isVisible);
    EXPECT_TRUE(window->m_MainPanel->activeSelf());
    EXPECT_TRUE(stage->m_isTalking);

    struct Step {
        const char* speech;
        const char* name;
        int side;
    };
    // The first speaker keeps the starting side 1, and each change of speaker flips it: 3 on side
    // 1, 5 on side 0, 3 on side 1 again.
    const Step steps[] = {{"Hello", "Three", 1}, {"Hi", "Five", 0}, {"Back again", "Three", 1}};
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(steps[i].speech);
        // OpenWindow has already shown the first speech, so only the second and third need a tap.
        if (i > 0) window->ClickBtn();
        const int side = steps[i].side;
        EXPECT_EQ(window->m_TalkWindowState.m_CharSide, side);
        EXPECT_EQ(window->m_pCurTalkWindowRightFace, &face(side));
        EXPECT_TRUE(face(side).isShow());
        EXPECT_FALSE(face(1 - side).isShow());
        EXPECT_EQ(face(side).m_SpeechLabel->text(), steps[i].speech);
        EXPECT_EQ(face(side).m_NameLabel->text(), steps[i].name);
        EXPECT_EQ(portraits(side), 1u);
        EXPECT_TRUE(window->m_SpeechFrame->activeSelf());
        // One sound for each speech shown, including the one that OpenWindow shows.
        EXPECT_EQ(talkSounds(), i + 1);
        EXPECT_TRUE(stage->m_isTalking);
    }
    // Opening and two taps used up the three speeches, so this tap finds no line left and closes
    // the dialogue.
    window->ClickBtn();
    EXPECT_FALSE(window->m_isVisible);
    EXPECT_FALSE(window->m_MainPanel->activeSelf());
    EXPECT_FALSE(stage->m_isTalking);
    EXPECT_EQ(portraits(0) + portraits(1), 0u);
    EXPECT_EQ(talkSounds(), 3u);  // closing plays no sound
    window->ClickBtn();           // a tap on the closed dialogue does nothing
    EXPECT_FALSE(stage->m_isTalking);
}

TEST_F(TalkWindow, ThePortraitIsTheSpeakersModelAndNoSpeakerShowsNone) {
    window->OpenWindow(
        {"charindex=3", "speech=Me", "charindex=-1", "speech=Nobody", "charindex=6", "speech=No picture"});
    // Stops the test here if there is no portrait, since the next line reads child 0.
    ASSERT_EQ(portraits(1), 1u);
    auto* model = face(1).m_FaceRoot->child(0).getComponent<engine::Model>();
    ASSERT_NE(model, nullptr);
    EXPECT_FALSE(model->isPlaceholder());
    // The model takes its drawing order from the face it stands on.
    EXPECT_EQ(model->sortingOrder(), face(1).m_CharSortOrderController);

    window->ClickBtn();  // speaker -1: the side flips, the speech shows without a portrait
    EXPECT_TRUE(face(0).isShow());
    EXPECT_EQ(face(0).m_SpeechLabel->text(), "Nobody");
    EXPECT_EQ(portraits(0), 0u);
    EXPECT_EQ(face(0).m_NameLabel->text(), "");

    window->ClickBtn();  // a row without a portrait path: the name, but no object
    EXPECT_EQ(face(1).m_NameLabel->text(), "NoPicture");
    // This side held the first speaker's portrait, so zero also shows that the old one was removed
    // when no new one replaced it.
    EXPECT_EQ(portraits(1), 0u);
}

TEST_F(TalkWindow, AnEmptySpeechHidesBothPanelsAndTheFrame) {
    // A speech with no text still ends the reading, so it takes a tap of its own and "Third" comes
    // only with the next one.
    window->OpenWindow({"charindex=3", "speech=First", "speech=", "speech=Third"});
    window->ClickBtn();
    EXPECT_FALSE(face(0).isShow());
    EXPECT_FALSE(face(1).isShow());
    EXPECT_FALSE(window->m_SpeechFrame->activeSelf());
    window->ClickBtn();
    // No line named a new speaker, so the side is still 1 after the hidden step.
    EXPECT_TRUE(face(1).isShow());
    EXPECT_TRUE(window->m_SpeechFrame->activeSelf());
}

TEST_F(TalkWindow, AnExplicitSideComesBeforeTheFlipOfANewSpeaker) {
    // The first speaker does not flip, so side 0 stands. For speaker 5 the side is set to 0 and
    // then flipped to 1 when the speech is reached; a flip made at the charindex line would be
    // overwritten and leave 0.
    window->OpenWindow(
        {"charindex=3", "charside=0", "speech=Left", "charindex=5", "charside=0", "speech=Flipped"});
    EXPECT_TRUE(face(0).isShow());
    window->ClickBtn();
    EXPECT_TRUE(face(1).isShow());
    EXPECT_FALSE(face(0).isShow());
}

TEST_F(TalkWindow, AnEmptyListOpensNothing) {
    // The talking flag must stay off here, because there would be no open window whose closing
    // could clear it.
    window->OpenWindow({});
    EXPECT_FALSE(window->m_isVisible);
    EXPECT_FALSE(stage->m_isTalking);
    EXPECT_EQ(talkSounds(), 0u);
}

TEST_F(TalkWindow, LinesAfterTheLastSpeechDoNotKeepTheDialogueOpen) {
    window->OpenWindow({"charindex=3", "speech=Only", "charindex=5"});
    window->ClickBtn();  // reads the trailing line, keeps the speech on screen
    EXPECT_TRUE(window->m_isVisible);
    EXPECT_EQ(face(1).m_SpeechLabel->text(), "Only");
    // All three lines are used up by now, so this tap closes.
    window->ClickBtn();
    EXPECT_FALSE(window->m_isVisible);
    EXPECT_FALSE(stage->m_isTalking);
}

TEST_F(TalkWindow, TheLoadedObjectLivesUntilTheDialogueCloses) {
    window->OpenWindow(
        {"loadanifile=monster/slime", "setaniname=jump", "charindex=3", "speech=Look", "speech=Bye"});
    engine::GameObject* loaded = window->m_pCurAnimatorObj;
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->parent(), window->m_MainPanel);
    // Both names are cleared once used; otherwise the next speech would load the object again.
    EXPECT_TRUE(window->m_TalkWindowState.m_LoadFileName.empty());
    EXPECT_TRUE(window->m_TalkWindowState.m_SetAniName.empty());
    window->ClickBtn();
    // The second speech names no file, so the same object stays.
    EXPECT_EQ(window->m_pCurAnimatorObj, loaded);
    window->ClickBtn();
    EXPECT_EQ(window->m_pCurAnimatorObj, nullptr);
    // Reads through the pointer kept from before, so the object has to be marked destroyed while
    // its memory still exists.
    EXPECT_TRUE(loaded->isDestroyed());
}

}  // namespace
