// The dispatch of decrypted replies to their handlers, and the built-in replies of the server.
#include <gtest/gtest.h>

#include "tests/game_net/NetTestFixture.h"

namespace {

// Hands reply texts straight to DispatchReplyText. A reply has the form command?result&body, and
// the return value shows the path it took: the handler's own text, the empty text for the built-in
// replies, or "0" when the text is malformed or the command has no handler.
class DispatchTest : public nettest::NetTest {
  protected:
    // Every message queued or on show, oldest first.
    std::vector<YesNoWindowElement> Messages() const {
        std::vector<YesNoWindowElement> all;
        // The message on show has already left the queue, so it is older than those still waiting
        // and goes first.
        if (messages->isShow) all.push_back(messages->m_CurWindowInfo);
        all.insert(all.end(), messages->m_YesNoWindows.begin(), messages->m_YesNoWindows.end());
        return all;
    }
};

TEST_F(DispatchTest, BuiltInRepliesQueueTheirMessageAndReturnTheEmptyText) {
    struct Case {
        const char* reply;
        GameMessageType type;
        std::string text;
    };
    // Only the first "&" after the result ends the head: "error?1&a`b&c&" keeps "a`b&c&" as its
    // text. The banuser reply puts a prefix before the body, while hackbantime shows a fixed text
    // and drops "ignored".
    const Case cases[] = {
        {"error?7&서버 점검 중입니다", GameMessageType::NorMessage, "서버 점검 중입니다"},
        {"error?1&a`b&c&", GameMessageType::NorMessage, "a`b&c&"},
        {"banuser?0&until 2027&", GameMessageType::ExitApp, "ban user  .until 2027&"},
        {"hackbantime?5&ignored", GameMessageType::ExitApp, "hack detected"},
        {"keyerror?0&", GameMessageType::ExitApp, "중복로그인"},
    };
    PHPServerLayer& layer = AddLayer();
    for (const Case& c : cases) {
        // No frame runs here, so messages stay queued; clearing them makes each reply account for
        // exactly one.
        messages->m_YesNoWindows.clear();
        EXPECT_EQ(layer.DispatchReplyText(c.reply), "") << c.reply;
        ASSERT_EQ(messages->m_YesNoWindows.size(), 1u) << c.reply;
        EXPECT_EQ(messages->m_YesNoWindows.front().WindowType, c.type) << c.reply;
        EXPECT_EQ(messages->m_YesNoWindows.front().exp, c.text) << c.reply;
    }
}

TEST_F(DispatchTest, MalformedHeadsAndUnknownCommandsAreIgnored) {
    PHPServerLayer& layer = AddLayer();
    int calls = 0;
    layer.SetReplyHandler("login", [&](const std::string&, const std::string&) {
        ++calls;
        return std::string("1");
    });
    // Each text misses in one way: no "?", no "&" after the result, a capital letter in the
    // command, an unknown command, or nothing at all. The counting handler for "login" proves that
    // near misses do not reach it.
    for (const char* reply : {"login1&a&", "login?1", "Login?1&a&", "nosuchcommand?1&a&", ""})
        EXPECT_EQ(layer.DispatchReplyText(reply), "0") << reply;
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(DispatchTest, AHandlerGetsTheResultAndTheBodyAndItsReturnIsPassedOn) {
    PHPServerLayer& layer = AddLayer();
    std::string seenResult, seenBody;
    layer.SetReplyHandler("sendmessage", [&](const std::string& result, const std::string& body) {
        seenResult = result;
        seenBody = body;
        return std::string("3");
    });
    EXPECT_TRUE(layer.HasReplyHandler("sendmessage"));
    EXPECT_EQ(layer.DispatchReplyText("sendmessage?2&x`y&&"), "3");
    EXPECT_EQ(seenResult, "2");
    // The body arrives with both trailing separators, so splitting it into records is left to the
    // handler.
    EXPECT_EQ(seenBody, "x`y&&");
    // Setting a null handler removes the entry, after which the command counts as unknown and
    // gives "0".
    layer.SetReplyHandler("sendmessage", nullptr);
    EXPECT_EQ(layer.DispatchReplyText("sendmessage?2&x&"), "0");
}

TEST_F(DispatchTest, SaveAndMailRepliesWithResultZeroShowAnEmptyBox) {
    PHPServerLayer& layer = AddLayer();
    EXPECT_EQ(layer.DispatchReplyText("saveuserdata?0&"), "0");
    EXPECT_EQ(layer.DispatchReplyText("saveuserdata?1&ignored&"), "1");
    EXPECT_EQ(layer.DispatchReplyText("getmaillist?0&"), "0");
    EXPECT_EQ(layer.DispatchReplyText("getmaillist?9&"), "9");
    // Four replies leave two boxes: only the two with result 0 queue one, while 1 and 9 are just
    // passed back.
    ASSERT_EQ(messages->m_YesNoWindows.size(), 2u);
    for (const auto& message : messages->m_YesNoWindows) {
        EXPECT_EQ(message.WindowType, GameMessageType::NorMessage);
        EXPECT_EQ(message.exp, "");
    }
}

TEST_F(DispatchTest, MailListRepliesReplaceTheMailBoxListInReplyOrder) {
    PHPServerLayer& layer = AddLayer();
    // A reference to the live list, not a copy, so each later dispatch can be seen through it.
    const std::vector<MailBoxData>& mails = AddMailBox().m_MailList;
    // Every record ends in "&" and has eight fields split by a grave accent. The second one splits
    // into nine pieces because of the accent in its text, and the eighth, "a ", becomes the
    // message.
    EXPECT_EQ(layer.DispatchReplyText("getmaillist?1&GM`me`2026-12-01`ruby`0`50`101`hello&"
                                      "friend`me`2026-12-02`point`3`-7`102`a ` b&"),
              "1");
    ASSERT_EQ(mails.size(), 2u);
    const MailBoxData& first = mails[0];
    EXPECT_EQ(first.m_From, "GM");
    EXPECT_EQ(first.m_MailType, "ruby");
    EXPECT_EQ(first.m_Value, 50);
    EXPECT_EQ(first.m_UniqueIndex, 101);
    EXPECT_EQ(first.m_Message, "hello");
    EXPECT_EQ(mails[1].m_TempValue, 3);
    EXPECT_EQ(mails[1].m_Value, -7);
    EXPECT_EQ(mails[1].m_Message, "a ") << "a grave accent in the text splits it";

    // No records: an empty body, or the body "&" (one record end, nothing before it).
    for (const char* reply : {"getmaillist?1&", "getmaillist?1&&"}) {
        // Fills the list again before each case, so that finding it empty shows that this reply
        // cleared it.
        ASSERT_EQ(layer.DispatchReplyText("getmaillist?1&GM`me`t`ruby`0`50`101`hi&"), "1");
        EXPECT_EQ(layer.DispatchReplyText(reply), "1") << reply;
        EXPECT_TRUE(mails.empty()) << reply << ": a reply without mails empties the mail list";
    }
}

TEST_F(DispatchTest, AMalformedMailListChangesNothing) {
    PHPServerLayer& layer = AddLayer();
    const std::vector<MailBoxData>& mails = AddMailBox().m_MailList;
    ASSERT_EQ(layer.DispatchReplyText("getmaillist?1&GM`me`t`ruby`0`50`101`hi&"), "1");
    // The third value, 99999999999, consists of digits only but exceeds the 32-bit limit of
    // 2147483647, so it must be refused like the text "lots".
    for (const char* reply : {"getmaillist?1&GM`me`t`ruby`0`50`101&",       // 7 fields
                              "getmaillist?1&GM`me`t`ruby`0`lots`101`hi&",  // not a number
                              "getmaillist?1&GM`me`t`ruby`0`99999999999`101`hi&"})
        EXPECT_EQ(layer.DispatchReplyText(reply), "0") << reply;
    // The mail from the valid reply survives all three failures, so the old list may be replaced
    // only after the whole reply has been accepted.
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].m_Message, "hi");
}

}  // namespace
