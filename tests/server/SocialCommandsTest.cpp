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
    ASSERT_EQ(save(me, sampleProfile()).result, "1");  // a recommender who has played (11 stages)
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

TEST_F(SocialCommands, ADisplayNameAtCreationThatFailsTheWordOrLookAlikeRulesIsNotKept) {
    Session rowan = loginSession("display-rowan");
    ASSERT_EQ(command(rowan, "changenickname", {{"NickName", "Rowan"}}).result, "1");
    const std::pair<std::string, std::string> cases[] = {
        {"R\u043ewan", ""},    // looks like a nickname another player chose
        {"xxTLQKFxx", ""},     // a listed word
        {"Rowena", "Rowena"},  // a name of its own
        {"Rowena", "Rowena"},  // display names need not be unique among themselves
    };
    int device = 0;
    for (const auto& [sent, kept] : cases) {
        ParsedReply reply = login("display-" + std::to_string(++device), sent);
        ASSERT_EQ(reply.records.size(), 1u) << sent;
        EXPECT_EQ(reply.records[0][0], kept) << sent;
    }
}

// A profile that has cleared `stages` normal stages (field 16 of the character information).
ProfileStrings profileWithClearedStages(ProfileStrings profile, int stages) {
    std::vector<std::string> fields = testsupport::splitAll(profile.charInfo, ',');
    fields[16] = std::to_string(stages);
    profile.charInfo.clear();
    for (size_t i = 0; i < fields.size(); ++i) profile.charInfo += (i ? "," : "") + fields[i];
    return profile;
}

TEST_F(SocialCommands, AFriendCodesOwnerIsPaidOnlyForPlayersAndOnlyUpToTheCap) {
    const ServerSettings settings;
    Session owner = loginSession("farmed-owner");
    const std::string code = owner.fields[16];
    struct Case {
        const char* who;
        int clearedStages;  // -1: never saved
        bool ownerPaid;
    } cases[] = {
        {"a throwaway account that never saved", -1, false},
        {"one stage short of the minimum", settings.recommendMinClearedStage - 1, false},
        {"a player at the minimum", settings.recommendMinClearedStage, true},
    };
    int device = 0;
    for (const Case& c : cases) {
        Session recommender = loginSession("farmer-" + std::to_string(++device));
        if (c.clearedStages >= 0) {
            ASSERT_EQ(save(recommender, profileWithClearedStages(sampleProfile(), c.clearedStages)).result,
                      "1");
        }
        const size_t before = mailsOf(owner).size();
        ASSERT_EQ(command(recommender, "recomfriend", {{"RecomCode", code}}).result, "1") << c.who;
        EXPECT_EQ(mailsOf(recommender).size(), 1u) << c.who << ": the recommender's own reward stays";
        EXPECT_EQ(mailsOf(owner).size() - before, c.ownerPaid ? 1u : 0u) << c.who;
    }
    // Players who have played pay the owner up to the cap in all; the mail list holds no more.
    for (int i = 1; i < settings.recommendOwnerCap + 5; ++i) {
        Session recommender = loginSession("farmer-" + std::to_string(++device));
        ASSERT_EQ(save(recommender, sampleProfile()).result, "1");
        ASSERT_EQ(command(recommender, "recomfriend", {{"RecomCode", code}}).result, "1");
    }
    EXPECT_EQ(mailsOf(owner).size(), static_cast<size_t>(settings.recommendOwnerCap));
}

TEST_F(SocialCommands, NicknameRules) {
    Session me = loginSession("nick-me");
    struct Case {
        std::string nickname;
        bool accepted;
        const char* stored = nullptr;  // what the server keeps and answers, when not the typed text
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
        {"Ro\xc2\x85wan", false},       // U+0085, a C1 control
        {"Ro\xffwan", false},           // not UTF-8
        {"Ro\xc0\xafwan", false},       // an overlong "/"
        {"xxTLQKFxx", false},           // a listed word, in other letter case
        {"Row\u200ban", false},         // a zero-width space (a format character)
        {"Ro\u202ewan", false},         // a right-to-left override
        {"Ro\u2066wan", false},         // a left-to-right isolate
        {"Ro\u00adwan", false},         // a soft hyphen
        {"xx\u0422LQKFxx", false},      // the listed word with a Cyrillic Т for the T
        {"xxＴＬＱＫＦxx", false},      // the listed word in full-width letters
        {"Ro＆wan", false},             // a full-width "&": a reply separator once normalised
        {"ＲＯＷＡＮ", true, "ROWAN"},  // full-width letters are kept in their normal form
        {"Ｓｉｒ Ｒｏｗａｎ", true, "Sir Rowan"},
    };
    for (const Case& c : cases) {
        ParsedReply reply = command(me, "changenickname", {{"NickName", c.nickname}});
        if (c.accepted) {
            EXPECT_EQ(reply.command, "changenickname") << c.nickname;
            EXPECT_EQ(reply.result, "1") << c.nickname;
            ASSERT_EQ(reply.records.size(), 1u) << c.nickname;
            EXPECT_EQ(reply.records[0][1], c.stored ? c.stored : c.nickname);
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
    for (const char* lookAlike :
         {"rOWAN", "ＲＯＷＡＮ", "R\u043ewan" /* Cyrillic о */, "R\u041eWAN" /* Cyrillic О */,
          "Row\u0430n" /* Cyrillic а */, "Rowa\u0578" /* Armenian ո */}) {
        ParsedReply taken = command(other, "changenickname", {{"NickName", lookAlike}});
        EXPECT_EQ(taken.command, "error") << lookAlike;
        EXPECT_EQ(taken.body, "The nickname is taken.") << lookAlike;
    }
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
