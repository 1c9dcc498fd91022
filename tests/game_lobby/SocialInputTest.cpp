// The friend-code, nickname, message and promotion windows and the announcement: typed text through
// the input path, each reply code's message, the one-time promotion, the options' buttons and the
// back key's order.
#include <string>

#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "game/core/BackKeyHandler.h"
#include "game/core/FileIO.h"
#include "game/core/OptionWindow.h"
#include "game/lobby/CreateNickNameWindow.h"
#include "game/lobby/EventWindow.h"
#include "game/lobby/FaceBookEventWindow.h"
#include "game/lobby/FriendCodeWindow.h"
#include "game/lobby/SendMessageWindow.h"
#include "tests/game_lobby/SocialTestFixture.h"

namespace {

// Adds the input windows to the base lobby. A test either taps and types as a player would, or
// hands a result code and body straight to a window's RES_ method and checks what it did to the
// profile, the messages and its own visibility.
class SocialInputTest : public socialtest::SocialTest {
  protected:
    void SetUp() override {
        // The base SetUp has to run first: it clears Main's slots and creates the engine and ui,
        // which the Build calls below dereference.
        SocialTest::SetUp();
        options = OptionWindow::Build(*ui).getComponent<OptionWindow>();
        friendCode = FriendCodeWindow::Build(*ui).getComponent<FriendCodeWindow>();
        nickName = CreateNickNameWindow::Build(*ui).getComponent<CreateNickNameWindow>();
        message = SendMessageWindow::Build(*ui).getComponent<SendMessageWindow>();
        promotion = FaceBookEventWindow::Build(*ui).getComponent<FaceBookEventWindow>();
        announcement = EventWindow::Build(*ui).getComponent<EventWindow>();
        // The base SetUp took its frame before these six windows existed, so they get one of their
        // own before a test touches them.
        Step();
    }
    // A tap on the field, then the keyboard's text.
    void TypeInto(engine::InputField* field, const std::string& text) {
        // Tap runs its own two frames, so the field has handled the press before the text is
        // queued; the Step below then delivers the text. The length limits are tested this way,
        // with typed text rather than setText.
        Tap(field->gameObject());
        eng->input().queueText(text);
        Step();
    }

    // Plain pointers into the scene that eng owns; they dangle once TearDown resets the engine.
    OptionWindow* options = nullptr;
    FriendCodeWindow* friendCode = nullptr;
    CreateNickNameWindow* nickName = nullptr;
    SendMessageWindow* message = nullptr;
    FaceBookEventWindow* promotion = nullptr;
    EventWindow* announcement = nullptr;
};

// Result "1" shows text 154 and closes the window. "3", "5" and "6" show their own text and leave
// it open, "0" shows a box with no text, and "2" and the unknown "9" show no box at all.
TEST_F(SocialInputTest, EachFriendCodeReplyHasItsMessageAndOnlySuccessCloses) {
    struct Case {
        const char* result;
        const char* body;
        std::vector<int> texts;  // numbered texts shown; -1 the empty box
        bool stillOpen;
    };
    const Case cases[] = {
        {"1", "100&", {154}, false}, {"3", "", {149}, true}, {"5", "", {150}, true}, {"6", "", {151}, true},
        {"0", "", {-1}, true},       {"2", "", {}, true},    {"9", "", {}, true},
    };
    for (const Case& c : cases) {
        // Drops the previous case's message. No frame runs inside the loop, so each case's message
        // is still in the queue when MessageTexts reads it.
        messages->m_YesNoWindows.clear();
        friendCode->OpenWindow();
        friendCode->RES_RecomFriend(c.result, c.body);
        std::vector<std::string> expected;
        // An entry of -1 and an empty list differ: {-1} expects one box whose text is empty, {}
        // expects no box.
        for (int text : c.texts) expected.push_back(text < 0 ? "" : ErrorList::GetErrorText(text));
        EXPECT_EQ(MessageTexts(), expected) << c.result;
        EXPECT_EQ(friendCode->m_isVisible, c.stillOpen) << c.result;
        // Every case but "1" leaves the window open, so it is closed here to let the next case
        // start from a fresh opening.
        friendCode->CloseWindow();
    }
}

TEST_F(SocialInputTest, TheOwnCodeShowsAndAnEmptyFieldSendsNothing) {
    user->m_RecomCode = 48213377;
    friendCode->OpenWindow();
    // No frame runs between OpenWindow and this check, so the label must already be filled when
    // the opening returns.
    EXPECT_EQ(friendCode->m_MyCodeLabel->text(), "My friend code: 48213377");
    friendCode->ClickSendMessage();
    // Only the friend code window was opened. The other three are asked to send without having
    // been opened, and with empty fields they must stay just as silent.
    nickName->ClickSendMessage();
    message->ClickSendMessage();
    promotion->ClickSendMessage();
    Step();
    EXPECT_TRUE(MessageTexts().empty()) << "nothing sent, nothing shown";
}

TEST_F(SocialInputTest, TheNicknameBecomesWhatTheServerAcceptedAndTheWindowCloses) {
    options->OpenWindow();
    // Lets 0.6 s pass, about 18 frames, because the tap aims at wherever the button stands at that
    // moment.
    RunFor(0.6);
    Tap(Find("NickNameBtn"));
    ASSERT_TRUE(nickName->m_isVisible);
    // The jewel display comes up together with the nickname window and has to go away with it,
    // which is checked after the reply.
    EXPECT_TRUE(Main::m_JewelWindow->m_isVisible);
    TypeInto(nickName->m_MessageInputLabel, "  하늘 검객 1234567");
    // Spaces count and leading ones are not trimmed: two spaces, two letters, a space, two letters
    // and a space make 8, so only 1234 of the digits fits. Each Korean letter counts as one, not
    // as its bytes.
    EXPECT_EQ(nickName->m_Frame.Text(), "  하늘 검객 1234") << "cut at the server's 12 code points";
    // The reply carries a name without the typed spaces and digits, so the next check proves that
    // the profile takes the server's name and not the field's text. The leading backtick and the
    // closing & are not part of it.
    EXPECT_EQ(nickName->RES_ChangeNickName("1", "`하늘검객&"), "1");
    EXPECT_EQ(user->m_NickName, "하늘검객");
    EXPECT_FALSE(nickName->m_isVisible);
    EXPECT_FALSE(Main::m_JewelWindow->m_isVisible);
    EXPECT_TRUE(options->m_isVisible) << "the options stay beneath";
}

TEST_F(SocialInputTest, TheOptionsOpenTheFriendCodeAndMessageWindowsAndAMessageCloses) {
    options->OpenWindow();
    RunFor(0.6);
    Tap(Find("FriendCodeBtn"));
    EXPECT_TRUE(friendCode->m_isVisible);
    friendCode->CloseWindow();
    Tap(Find("EmailBtn"));
    ASSERT_TRUE(message->m_isVisible);
    // The text is plain ASCII, so size() in bytes equals the number of characters and 600 must
    // shrink to exactly 500.
    TypeInto(message->m_MessageInputLabel, std::string(600, 'a'));
    EXPECT_EQ(message->m_Frame.Text().size(), 500u) << "the server takes 500 characters";
    message->RES_SendMessage("0", "");
    EXPECT_TRUE(message->m_isVisible);
    EXPECT_EQ(message->m_Frame.Text().size(), 500u) << "a refusal keeps what was typed";
    message->RES_SendMessage("1", "1&");
    EXPECT_FALSE(message->m_isVisible);
}

TEST_F(SocialInputTest, ThePromotionCodeIsExactAndPaysOnce) {
    lobby->m_FirstOpen = false;
    lobby->OpenWindow();
    RunFor(0.5);
    ASSERT_TRUE(lobby->m_FaceBookBtnObj->activeSelf());
    Tap(*lobby->m_FaceBookBtnObj);
    ASSERT_TRUE(promotion->m_isVisible);
    // Later checks compare with this balance, so the test does not depend on how many jewels a new
    // profile holds.
    const int64_t jewels = user->m_HaveJewel;
    // Differs from the accepted code only in its capitals. It must be refused with text 158, pay
    // nothing and leave the window open for another try.
    TypeInto(promotion->m_MessageInputLabel, "PlumTower");
    promotion->ClickSendMessage();
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{ErrorList::GetErrorText(158)});
    EXPECT_EQ(user->m_HaveJewel, jewels);
    EXPECT_TRUE(promotion->m_isVisible);
    // Removes the refusal, so that the list checked after the second try holds text 159 alone.
    messages->m_YesNoWindows.clear();
    promotion->m_MessageInputLabel->setText("plumtower");
    promotion->ClickSendMessage();
    EXPECT_EQ(user->m_HaveJewel, jewels + 1000);
    EXPECT_EQ(user->m_FaceBookRubyEventState, 1);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{ErrorList::GetErrorText(159)});
    EXPECT_FALSE(promotion->m_isVisible);
    EXPECT_FALSE(lobby->m_FaceBookBtnObj->activeSelf());
    // Opening the lobby again makes it decide anew whether to show the button, so this covers the
    // stored event state and not just the hiding done at the moment of payment.
    lobby->CloseWindow();
    lobby->OpenWindow();
    EXPECT_FALSE(lobby->m_FaceBookBtnObj->activeSelf()) << "the lobby keeps the promotion away";
}

TEST_F(SocialInputTest, ThePromotionCodeAndPageAreSettings) {
    // The page comes first and the code second. Both are replaced before the window opens, and the
    // button and the code check below must follow the new values.
    promotion->m_Settings = {"https://example.org/our-page", "winter"};
    promotion->OpenWindow();
    Tap(Find("PageBtn"));
    EXPECT_EQ(platform->opened, std::vector<std::string>{"https://example.org/our-page"});
    promotion->m_MessageInputLabel->setText("winter");
    promotion->ClickSendMessage();
    EXPECT_EQ(user->m_FaceBookRubyEventState, 1);
}

TEST_F(SocialInputTest, TheAnnouncementShowsUnlessItsFileSaysShown) {
    announcement->OpenWindow();
    EXPECT_TRUE(announcement->m_isVisible);
    announcement->CloseWindow();
    // The order matters: saving writes "1" to the file, loading reads it back, and only then is
    // OpenWindow expected to leave the window hidden.
    announcement->SaveShowState();
    EXPECT_EQ(FileIO::readStringFromFile(EventWindow::kShowStateFile), "1");
    announcement->LoadShowStateFile();
    announcement->OpenWindow();
    EXPECT_FALSE(announcement->m_isVisible);
}

// All five windows are open at once. Each Handle call deals with one of them and returns its slot
// name, so five calls walk through the whole order.
TEST_F(SocialInputTest, TheBackKeyClosesTheSocialInputWindowsInTheFixedOrder) {
    promotion->OpenWindow();
    friendCode->OpenWindow();
    message->OpenWindow();
    nickName->OpenWindow();
    announcement->OpenWindow();
    for (const char* slot : {"m_EventWindow", "m_CreateNickNameWindow", "m_SendMessageWindow",
                             "m_FriendCodeWindow", "m_FaceBookEventWindow"})
        EXPECT_EQ(BackKeyHandler::Handle(), slot);
}

}  // namespace
