// "recomfriend", "changenickname" and "sendmessage": their results and refusals.
#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "server/core/Utf8Text.h"

using namespace servertest;

class SocialCommands : public ShopFixture {
  protected:
    std::vector<std::vector<std::string>> mailsOf(const Session& session) {
        return command(session, "getmaillist", {}).records;
    }
};

TEST_F(SocialCommands, FriendCodeResults) {
    Session me = loginSession("friend-me");
    Session pal = loginSession("friend-pal");
    Session third = loginSession("friend-third");
    const std::string myCode = me.fields[16], palCode = pal.fields[16];
    struct Case {
        const char* what;
        std::string typed;
        std::string result;
    };
    const Case cases[] = {
        {"own code", myCode, "3"},
        {"not a number", "abc", "6"},
        {"empty", "", "6"},
        {"no account has it", myCode == "12345678" ? "12345679" : "12345678", "6"},
        {"a friend's code, blanks around it", " " + palCode + " ", "1"},
        {"a second recommendation", third.fields[16], "5"},
    };
    for (const Case& c : cases) {
        ParsedReply reply = command(me, "recomfriend", {{"RecomCode", c.typed}});
        EXPECT_EQ(reply.command, "recomfriend") << c.what;
        EXPECT_EQ(reply.result, c.result) << c.what;
        EXPECT_EQ(reply.records.size(), c.result == "1" ? 1u : 0u)
            << c.what;  // "1": the game reads one record
    }
    for (const Session& who : {me, pal}) {
        auto mails = mailsOf(who);
        ASSERT_EQ(mails.size(), 1u);
        EXPECT_EQ(mails[0][3], "RecomFriend");
        EXPECT_EQ(mails[0][5], std::to_string(ServerSettings{}.recommendJewels));
        EXPECT_EQ(mails[0][1], who.userId);
    }
    EXPECT_TRUE(mailsOf(third).empty());
    // The friend may still recommend someone once: recommending is per recommender.
    EXPECT_EQ(command(pal, "recomfriend", {{"RecomCode", myCode}}).result, "1");
}

TEST_F(SocialCommands, NicknameRules) {
    Session me = loginSession("nick-me");
    struct Case {
        std::string nickname;
        bool accepted;
    };
    const Case cases[] = {
        {"Rowan", true},
        {"Ro", true},
        {"R", false},                           // too short
        {"abcdefghijklm", false},               // 13 characters
        {"가나다라마바사아자차카타", true},     // 12 characters, 36 bytes
        {"가나다라마바사아자차카타파", false},  // 13 characters
        {"Sir Rowan", true},
        {" Rowan", false},
        {"Rowan ", false},
        {"Rowan\u3000", false},
        {"Ro&wan", false},
        {"Ro`wan", false},
        {"Ro,wan", false},
        {"Ro|wan", false},
        {"Ro\twan", false},
        {"Ro\nwan", false},
        {"Ro\x7fwan", false},
        {"Ro\xc2\x85wan", false},  // U+0085, a C1 control
        {"Ro\xffwan", false},      // not UTF-8
        {"Ro\xc0\xafwan", false},  // an overlong "/"
        {"xxTLQKFxx", false},      // a listed word, in other letter case
    };
    for (const Case& c : cases) {
        ParsedReply reply = command(me, "changenickname", {{"NickName", c.nickname}});
        if (c.accepted) {
            EXPECT_EQ(reply.command, "changenickname") << c.nickname;
            EXPECT_EQ(reply.result, "1") << c.nickname;
            ASSERT_EQ(reply.records.size(), 1u) << c.nickname;
            EXPECT_EQ(reply.records[0][1], c.nickname);
        } else {
            EXPECT_EQ(reply.command, "error") << c.nickname;  // the game shows the reason as it stands
            EXPECT_FALSE(reply.body.empty()) << c.nickname;
        }
    }
    EXPECT_EQ(loginSession("nick-me").fields[0], "Sir Rowan");  // the last accepted one
}

TEST_F(SocialCommands, NicknamesAreUniqueWithoutLetterCase) {
    Session me = loginSession("unique-me");
    Session other = loginSession("unique-other");
    ASSERT_EQ(command(me, "changenickname", {{"NickName", "Rowan"}}).result, "1");
    ParsedReply taken = command(other, "changenickname", {{"NickName", "rOWAN"}});
    EXPECT_EQ(taken.command, "error");
    EXPECT_EQ(taken.body, "The nickname is taken.");
    EXPECT_EQ(command(me, "changenickname", {{"NickName", "ROWAN"}}).result, "1");  // one's own, recased
    ASSERT_EQ(command(me, "changenickname", {{"NickName", "Mira"}}).result, "1");
    EXPECT_EQ(command(other, "changenickname", {{"NickName", "rowan"}}).result, "1");  // freed
    EXPECT_EQ(loginSession("unique-other").fields[0], "rowan");
}

TEST_F(SocialCommands, MessagesForTheOperators) {
    Session me = loginSession("message-me");
    struct Case {
        std::string message;
        bool accepted;
    };
    const Case cases[] = {
        {"The boss in stage 3 is too strong.", true},
        {"두 줄\n메시지", true},
        {std::string(500, 'a'), true},
        {std::string(501, 'a'), false},
        {"", false},
        {"a & b", false},
        {"a ` b", false},
        {"bell\a", false},
        {"\xff", false},
    };
    for (const Case& c : cases) {
        ParsedReply reply = command(me, "sendmessage", {{"Message", c.message}});
        EXPECT_EQ(reply.command, c.accepted ? "sendmessage" : "error") << c.message.substr(0, 40);
        if (c.accepted) {
            EXPECT_EQ(reply.records.size(), 1u);  // the game closes its window per record
        }
    }
}

TEST(Utf8TextDecode, RefusesWhatIsNotWellFormed) {
    struct Case {
        std::string bytes;
        std::optional<std::u32string> chars;
    };
    const Case cases[] = {
        {"", U""},
        {"a\xc3\xa9\xea\xb0\x80\xf0\x9f\x98\x80", U"a\u00e9\uac00\U0001F600"},
        {"\xc3", std::nullopt},              // cut short
        {"\xe0\x80\xaf", std::nullopt},      // overlong
        {"\xed\xa0\x80", std::nullopt},      // a surrogate
        {"\xf4\x90\x80\x80", std::nullopt},  // past U+10FFFF
        {"\x80", std::nullopt},              // a lone continuation byte
        {"\xc3\x28", std::nullopt},          // a lead without its continuation
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utf8Text::decode(c.bytes), c.chars) << testing::PrintToString(c.bytes);
}
