// The wire envelope: what the game sends decodes to the same members in order, and input that is not
// a well-formed envelope under our key is refused with a reason instead of reaching a command.
#include <gtest/gtest.h>

#include "ServerFixture.h"
#include "engine/net/Aes256Cbc.h"
#include "engine/net/Base64.h"
#include "server/api/Envelope.h"
#include "server/api/Reply.h"

using namespace servertest;

namespace {

// Tests the envelope directly, by encoding and decoding requests and replies, and then through the
// handler, where bad input must end in one uniform refusal. This helper encrypts any text under
// the server's key and encodes it as Base64, so a case can pass decryption and fail at a later
// step, such as reading the JSON or counting its members.
std::string encrypt(const std::string& plain, const std::string& key = kKey) {
    auto cipher = engine::Aes256Cbc::encrypt(plain, key, engine::Aes256Cbc::zeroIv());
    return engine::Base64::encode(*cipher);
}

}  // namespace

// The values include an empty string, quotes and Korean text, so the round trip also covers JSON
// escaping and UTF-8.
TEST(ServerEnvelope, RequestRoundTripKeepsMembersAndOrder) {
    Request::Members members = {{"select", "login"},
                                {"GoogleID", "device-1"},
                                {"UserNickName", "홍길동 \"q\""},
                                {"UserIDLoginKey", ""},
                                {"LoginKey", "-1"}};
    auto data = Envelope::encodeRequest(members, kKey);
    ASSERT_TRUE(data.ok());
    auto request = Envelope::decodeRequest(*data, kKey);
    ASSERT_TRUE(request.ok()) << request.error();
    // Compares the whole list, so a lost, added or reordered member fails here.
    EXPECT_EQ(request->members(), members);
    EXPECT_EQ(request->command(), "login");
}

// Fields are joined by a backtick and each record is closed by "&", the last one too: {a, b} and
// {c} become "a`b&c&". Nothing escapes these separators, so a field holding one throws;
// "evil&field" would otherwise be read as two records.
TEST(ServerEnvelope, ReplyRoundTripAndSeparatorRefusal) {
    Reply reply = Reply::of("getmaillist", "1", {{"a", "b"}, {"c"}});
    EXPECT_EQ(reply.text(), "getmaillist?1&a`b&c&");
    EXPECT_EQ(reply.command(), "getmaillist");
    EXPECT_EQ(reply.result(), "1");
    auto plain = Envelope::decodeReply(Envelope::encodeReply(reply.text(), kKey), kKey);
    ASSERT_TRUE(plain.ok());
    EXPECT_EQ(*plain, reply.text());
    EXPECT_THROW(Reply::of("login", "1", {{"evil&field"}}), std::invalid_argument);
    EXPECT_THROW(Reply::of("login", "1", {{"evil`field"}}), std::invalid_argument);
    EXPECT_THROW(Reply::withBody("banuser", "0", "a&b"), std::invalid_argument);
}

class ServerEnvelopeRefusal : public ServerFixture {
  protected:
    // A login with `count` members in all.
    static std::string manyMembers(size_t count) {
        std::string json = R"({"select":"login","GoogleID":"x")";
        // Starts at 2 because select and GoogleID already count: manyMembers(4) adds m2 and m3.
        // The members are valid strings, leaving their number as the one thing to refuse.
        for (size_t i = 2; i < count; ++i) json += ",\"m" + std::to_string(i) + "\":\"v\"";
        return json + "}";
    }
};

TEST_F(ServerEnvelopeRefusal, UnreadableEnvelopesGetA400AndNoCommandRuns) {
    // A valid login for identity "x". Several cases are cut from it or repeat its members, so a
    // case that slipped through would create the account looked up at the end.
    const std::string good = *Envelope::encodeRequest({{"select", "login"}, {"GoogleID", "x"}}, kKey);
    struct Case {
        const char* name;
        std::string data;
    } cases[] = {
        {"empty", ""},
        {"wrong key", *Envelope::encodeRequest({{"select", "login"}, {"GoogleID", "x"}},
                                               "ffffffffffffffffffffffffffffffff")},
        {"truncated Base64", good.substr(0, good.size() - 3)},
        {"cut at a block", engine::Base64::encode(engine::Base64::decode(good)->substr(0, 16))},
        {"garbage", "!!!not base64 at all###"},
        {"random bytes as Base64", engine::Base64::encode(std::string("\x01\x02\x03\xff\xfe", 5))},
        {"huge", std::string(Envelope::kMaxDataLength + 4, 'A')},
        {"not JSON", encrypt("hello")},
        {"JSON array", encrypt("[\"login\"]")},
        {"non-string member", encrypt("{\"select\":\"login\",\"GoogleID\":5}")},
        {"more members than any command has", encrypt(manyMembers(Envelope::kMaxMembers + 1))},
        {"a 200 KB member name", encrypt("{\"" + std::string(200000, 'n') + "\":5}")},
    };
    // One answer for every failure: telling bad padding from bad JSON would be a decryption oracle.
    const std::string uniform = handler->handle(cases[0].data).body;
    // rfind with position 0 can match only at the start, which makes this a prefix check.
    EXPECT_EQ(uniform.rfind("refused: ", 0), 0u) << uniform;
    for (const Case& c : cases) {
        WireResponse response = handler->handle(c.data);
        EXPECT_EQ(response.status, 400) << c.name;
        EXPECT_EQ(response.body, uniform) << c.name;
    }
    // None of them created an account.
    storage->transact([](StorageTransaction& tx) { EXPECT_FALSE(tx.findAccountByIdentity("x")); });
}

// The envelope itself is valid here, so the answer is an ordinary encrypted reply that call() can
// read, unlike the refusals above.
TEST_F(ServerEnvelopeRefusal, UnknownCommandGetsTheErrorReply) {
    ParsedReply reply = call({{"select", "dropdatabase"}});
    EXPECT_EQ(reply.command, "error");
    EXPECT_EQ(reply.result, "0");
    EXPECT_EQ(reply.body, "unknown command");  // shown by the game as it stands
}
