// The request envelope and the reply format: cipher round trips and the splitting of reply texts.
#include <gtest/gtest.h>

#include "engine/net/JsonWriter.h"
#include "game/net/AES256.h"
#include "game/net/ServerReply.h"
#include "tests/game_net/NetTestFixture.h"

namespace {

// The caller's members must come first and in their own order, with the two login keys from the
// profile in Main::m_UserData after them. The members are compared as a vector of pairs, so a
// changed order fails as well as a changed value. The escaped quote and the Korean name check that
// JSON escaping and multi-byte text survive encryption, decryption and parsing.
TEST(AES256Envelope, RequestDecryptsToItsMembersInOrderFollowedByTheLoginKeys) {
    Main::ClearSlots();
    UserData user;
    user.m_ID = "user-7";
    user.iLoginKey = 4242;
    Main::m_UserData = &user;
    const std::string key = nettest::GenerateKey();

    auto cipher =
        AES256(key).GetEncryptString({{"select", "login"}, {"GoogleID", "g\"1"}, {"UserNickName", "홍길동"}});
    ASSERT_TRUE(cipher.ok()) << cipher.error();
    auto plain = AES256::Decrypt256(*cipher, key);
    ASSERT_TRUE(plain.ok()) << plain.error();
    auto members = engine::JsonWriter::parseFlatObject(*plain);
    ASSERT_TRUE(members.has_value()) << *plain;
    nettest::Members expected{{"select", "login"},
                              {"GoogleID", "g\"1"},
                              {"UserNickName", "홍길동"},
                              {"UserIDLoginKey", "user-7"},
                              {"LoginKey", "4242"}};
    EXPECT_EQ(*members, expected);
    Main::ClearSlots();
}

// With no profile in the slot the two login keys are still sent, so the server gets the same
// members either way. The comparison is on the raw text, which also fixes the form of the JSON: no
// spaces, and the number as a quoted string.
TEST(AES256Envelope, WithoutAProfileTheLoginKeysAreEmptyAndMinusOne) {
    Main::ClearSlots();
    const std::string key = nettest::GenerateKey();
    auto plain = AES256::Decrypt256(*AES256(key).GetEncryptString({{"select", "x"}}), key);
    ASSERT_TRUE(plain.ok());
    EXPECT_EQ(*plain, R"({"select":"x","UserIDLoginKey":"","LoginKey":"-1"})");
}

TEST(AES256Envelope, RefusesBadKeysAndBadReplies) {
    const std::string key = nettest::GenerateKey();
    // "short" has 5 bytes, while GenerateKey makes the 32 that AES-256 needs. The key is refused
    // at each of the three entry points, and the two encrypting ones report it through their
    // result.
    EXPECT_FALSE(AES256("short").HasValidKey());
    EXPECT_FALSE(AES256::AESEncrypt256("text", "short").ok());
    EXPECT_FALSE(AES256("short").GetEncryptString({{"select", "login"}}).ok());

    // The plain text uses the separators of the reply format, which must come back unchanged.
    auto cipher = AES256::AESEncrypt256("login?1&a`b&", key);
    ASSERT_TRUE(cipher.ok());
    EXPECT_EQ(*AES256::Decrypt256(*cipher, key), "login?1&a`b&");
    // Another key gives valid padding by chance (about 1 in 256), so only the text is certain.
    auto wrongKey = AES256::Decrypt256(*cipher, nettest::GenerateKey());
    EXPECT_TRUE(!wrongKey.ok() || *wrongKey != "login?1&a`b&") << "another key";
    EXPECT_FALSE(AES256::Decrypt256("not base64 !", key).ok());
    EXPECT_FALSE(AES256::Decrypt256("", key).ok());
}

// The first "&" ends the head, and the head must hold exactly one "?". In "error?0&text with ? and
// & inside&" the later separators therefore belong to the body, while "login?1?2&a&" is refused
// for its three parts. Empty parts are allowed: "?&" parses to three empty strings.
TEST(ServerReplyParse, SplitsTheHeadOrRefusesIt) {
    struct Case {
        const char* text;
        bool parses;
        const char* command;
        const char* result;
        const char* body;
    };
    const Case cases[] = {
        {"login?1&a`b&", true, "login", "1", "a`b&"},
        {"getmaillist?1&", true, "getmaillist", "1", ""},
        {"error?0&text with ? and & inside&", true, "error", "0", "text with ? and & inside&"},
        {"?&", true, "", "", ""},
        {"login1&a&", false, "", "", ""},     // no "?"
        {"login?1?2&a&", false, "", "", ""},  // three parts
        {"login?1", false, "", "", ""},       // no "&"
        {"", false, "", "", ""},
    };
    for (const Case& c : cases) {
        auto reply = ServerReply::Parse(c.text);
        ASSERT_EQ(reply.has_value(), c.parses) << c.text;
        // An expected refusal has no reply to look into, and reading through the empty optional
        // would be undefined.
        if (!reply) continue;
        EXPECT_EQ(reply->command, c.command) << c.text;
        EXPECT_EQ(reply->result, c.result) << c.text;
        EXPECT_EQ(reply->body, c.body) << c.text;
    }
}

// "&" ends a record, so text after the last one is dropped: "a&unterminated" gives one record,
// "&&" two empty ones. The backtick only separates fields, so "a``b`" gives four, the second and
// the last empty. Keeping the empty ones leaves later fields at their index.
TEST(ServerReplyParse, RecordsDropTheLastPieceAndFieldsKeepEmptyOnes) {
    struct Case {
        const char* body;
        std::vector<std::string> records;
    };
    const Case cases[] = {
        {"a`b&c`d&", {"a`b", "c`d"}}, {"one&", {"one"}}, {"&", {""}}, {"", {}},
        {"a&unterminated", {"a"}},    {"&&", {"", ""}},
    };
    for (const Case& c : cases) EXPECT_EQ(ServerReply::Records(c.body), c.records) << c.body;

    EXPECT_EQ(ServerReply::Fields("a``b`"), (std::vector<std::string>{"a", "", "b", ""}));
    EXPECT_EQ(ServerReply::Fields(""), (std::vector<std::string>{""}));
    EXPECT_EQ(ServerReply::Fields("no separator"), (std::vector<std::string>{"no separator"}));
}

}  // namespace
