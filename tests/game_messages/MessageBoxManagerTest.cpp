/*
 * Exercises the message queue and what the buttons of the box do. Add_Message only queues; a later
 * frame shows the next message once the box is free, and the click handlers then act on the
 * message on show according to its type. Some tests call those handlers directly, others send taps
 * through the engine's input. The effects are read from the engine's quit request, the recorded
 * URLs, the profile and the log.
 */
#include <gtest/gtest.h>

#include <string>

#include "MessagesFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/core/MessageBoxManager.h"
#include "game/core/WindowParts.h"

namespace {

class MessageBoxTest : public MessagesTest {
  protected:
    MessageBoxTest() : box(*MessageBoxManager::Build(uiRoot).getComponent<MessageBoxManager>()) {
        // The slot in Main points at a component in this test's scene; the base fixture's
        // destructor clears the slots before the engine goes away.
        Main::m_MessageBoxManager = &box;
    }
    std::string shownText() const { return box.m_Exp->text(); }
    static bool active(const engine::GameObject* o) { return o->activeSelf(); }

    MessageBoxManager& box;
};

TEST_F(MessageBoxTest, TwoMessagesOfOneFrameAppearOneAfterTheOther) {
    box.Add_Message(GameMessageType::NorMessage, "first");
    box.Add_Message(GameMessageType::NorMessage, "second");
    EXPECT_FALSE(box.isShow) << "queueing never shows at once";

    step();
    ASSERT_TRUE(box.isShow);
    EXPECT_EQ(shownText(), "first");
    runFor(1);
    EXPECT_EQ(shownText(), "first") << "the second waits while the first is on show";

    // Dismissed by a tap: the box hides in this frame's input pass, and the next waits a frame.
    tap(*box.m_OKBtn);
    step();
    EXPECT_FALSE(box.isShow);
    EXPECT_EQ(box.m_YesNoWindows.size(), 1u);
    step();
    ASSERT_TRUE(box.isShow);
    EXPECT_EQ(shownText(), "second");
    EXPECT_TRUE(box.m_YesNoWindows.empty());
}

TEST_F(MessageBoxTest, ButtonsFollowTheMessageType) {
    struct Case {
        GameMessageType type;
        bool yesNo;
    };
    const Case cases[] = {
        {GameMessageType::NorMessage, false},     {GameMessageType::ExitGame, true},
        {GameMessageType::ExitApp, false},        {GameMessageType::UpdateApp, false},
        {GameMessageType::ResetStageIndex, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        box.Add_Message(c.type, "text", 3);
        step();
        ASSERT_TRUE(box.isShow);
        EXPECT_EQ(active(box.m_YesBtn), c.yesNo);
        EXPECT_EQ(active(box.m_NoBtn), c.yesNo);
        EXPECT_EQ(active(box.m_OKBtn), !c.yesNo);
        // ClickNo also closes the box for types that show only OK, so one call ends every round
        // and frees the box for the next type.
        box.ClickNo();
        EXPECT_FALSE(eng.quitRequested()) << "No never carries out the action";
        step();
    }
}

TEST_F(MessageBoxTest, ExitGameYesStartsASaveAndQuitsNoDoesNothing) {
    profile->m_isLoginEnd = true;
    profile->m_SelectedLanguageIndex = 0;
    box.MsgAddExitGame();
    step();
    EXPECT_EQ(box.m_CurWindowInfo.WindowType, GameMessageType::ExitGame);
    EXPECT_EQ(shownText(), "게임을 종료하시겠습니까?");
    box.ClickNo();
    step(3);
    EXPECT_FALSE(eng.quitRequested());
    // A save attempt is recognised by its log line: with no server layer it is refused with a
    // reason, so the missing line shows that nothing was tried.
    EXPECT_FALSE(logged("profile not saved")) << "No must not start a save";

    box.MsgAddExitGame();
    step();
    tap(*box.m_YesBtn);
    // A tap is only queued, so frames must run before the click, the save and the quit can be
    // seen.
    runFor(0.5);
    EXPECT_TRUE(eng.quitRequested());
    EXPECT_TRUE(logged("profile not saved: there is no server layer")) << "Yes starts a save";
}

TEST_F(MessageBoxTest, ExitAppSavesAndQuitsFromItsOKButton) {
    box.Add_Message(GameMessageType::ExitApp, "bye");
    step();
    box.ClickYes();
    EXPECT_TRUE(eng.quitRequested());
    // UpdateApp quits as well but opens the store page; the empty URL list tells the two types
    // apart.
    EXPECT_TRUE(platform_->openedUrls.empty());
}

TEST_F(MessageBoxTest, UpdateAppOpensTheStorePageOnceEvenWhenTappedAgainWhileHiding) {
    box.Add_Message(GameMessageType::UpdateApp, "new version");
    step();
    box.ClickYes();
    // The second click falls in the same frame as the first and the third one frame later. Both
    // may still reach the handler, yet only one URL may be recorded.
    box.ClickYes();
    step();
    box.ClickYes();
    ASSERT_EQ(platform_->openedUrls.size(), 1u);
    EXPECT_EQ(platform_->openedUrls[0], box.m_StoreUrl);
    EXPECT_TRUE(eng.quitRequested());
}

TEST_F(MessageBoxTest, ResetStageIndexMovesToItsStageWithSubStageZeroOnYesOnly) {
    profile->m_CurStageIndex = 12;
    profile->m_CurSubStageIndex = 4;
    box.Add_Message(GameMessageType::ResetStageIndex, "go back?", 7);
    step();
    // The number given to Add_Message travels in m_TempIndex0 and is the stage that Yes writes:
    // stage 12 becomes 7 and sub-stage 4 becomes 0, while No leaves both as they were.
    EXPECT_EQ(box.m_CurWindowInfo.m_TempIndex0, 7);
    box.ClickNo();
    EXPECT_EQ(static_cast<int>(profile->m_CurStageIndex), 12);
    EXPECT_EQ(static_cast<int>(profile->m_CurSubStageIndex), 4);

    box.Add_Message(GameMessageType::ResetStageIndex, "go back?", 7);
    // The box was closed just above without a frame in between, so two frames are allowed for the
    // next message to appear.
    step(2);
    box.ClickYes();
    EXPECT_EQ(static_cast<int>(profile->m_CurStageIndex), 7);
    EXPECT_EQ(static_cast<int>(profile->m_CurSubStageIndex), 0);
    EXPECT_FALSE(eng.quitRequested());
}

TEST_F(MessageBoxTest, AMessageWithEmptyTextIsStillShown) {
    // The fixture cleared the numbered texts, so 123 gives an empty text, which must still open
    // the box.
    box.Add_Message(GameMessageType::NorMessage, ErrorList::GetErrorText(123));
    step();
    EXPECT_TRUE(box.isShow);
    EXPECT_TRUE(box.m_MainPanel->activeSelf());
    EXPECT_EQ(shownText(), "");
}

TEST_F(MessageBoxTest, TheBackdropTakesTapsMeantForTheWindowsBelow) {
    engine::GameObject& below = uiRoot.createChild("BelowButton");
    // Placed low on the screen, so that a tap on it meets the backdrop and not one of the box's
    // own buttons.
    below.setLocalPosition({0, -450, 0});
    auto& art = below.addComponent<engine::SolidRect>();
    art.setSize({300, 120});
    int clicks = 0;
    below.addComponent<engine::Button>().addOnClick([&clicks] { ++clicks; });
    tap(below);
    step();
    // This first tap proves that the button can be hit where it is; an unchanged count later is
    // then due to the backdrop.
    ASSERT_EQ(clicks, 1) << "the button works while no box is up";

    box.Add_Message(GameMessageType::NorMessage, "modal");
    step();
    runFor(0.5);
    tap(below);
    step();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(box.isShow) << "a tap on the backdrop does not dismiss the box";

    box.ClickYes();
    runFor(0.5);
    tap(below);
    step();
    EXPECT_EQ(clicks, 2) << "the backdrop is gone once the box has hidden";
}

TEST_F(MessageBoxTest, CaptionsFollowTheLanguageWhenTheBoxOpens) {
    profile->m_SelectedLanguageIndex = 1;
    box.MsgAddExitGame();
    step();
    // The box was built while the language index was 0, so an English caption shows that opening
    // refreshes it.
    EXPECT_EQ(WindowParts::CaptionOf(*box.m_YesBtn)->text(), "Yes");
    EXPECT_EQ(shownText(), "Quit the game?") << "the exit question is asked in the player's language";
    box.ClickNo();
    profile->m_SelectedLanguageIndex = 0;
    box.MsgAddExitGame();
    step(2);
    EXPECT_EQ(WindowParts::CaptionOf(*box.m_YesBtn)->text(), "예");
}

}  // namespace
