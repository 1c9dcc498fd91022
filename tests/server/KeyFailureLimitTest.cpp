// Failed key checks per (claimed user id, client address): after ten within ten minutes that pair
// gets "keyerror" without a key check until the window has passed; other addresses are not affected.
#include <gtest/gtest.h>

#include "ServerFixture.h"

using namespace servertest;

class KeyFailureLimit : public ServerFixture {
  protected:
    ParsedReply mailListFrom(const std::string& address, const Session& session, const std::string& key) {
        Request::Members members = {{"select", "getmaillist"},
                                    {"UserID", session.userId},
                                    {"UserIDLoginKey", session.userId},
                                    {"LoginKey", key}};
        auto data = Envelope::encodeRequest(members, kKey);
        WireResponse response = handler->handle(*data, address);
        auto plain = Envelope::decodeReply(response.body, kKey);
        return ParsedReply::parse(plain.ok() ? *plain : std::string());
    }
    std::string wrongKey(const Session& session) { return session.loginKey == "1" ? "2" : "1"; }
};

TEST_F(KeyFailureLimit, TheEleventhRequestAfterTenFailuresIsRefusedUnchecked) {
    struct Case {
        int failures;
        const char* correctKeyCommand;  // what the correct key gets afterwards from the same address
    };
    const Case cases[] = {{9, "getmaillist"}, {10, "keyerror"}};
    int device = 0;
    for (const Case& c : cases) {
        Session s = loginSession("limit-" + std::to_string(++device));
        for (int i = 0; i < c.failures; ++i)
            ASSERT_EQ(mailListFrom("10.0.0.1", s, wrongKey(s)).command, "keyerror");
        EXPECT_EQ(mailListFrom("10.0.0.1", s, s.loginKey).command, c.correctKeyCommand) << c.failures;
    }
}

TEST_F(KeyFailureLimit, OtherAddressesStillWorkAndTheLimitLiftsAfterTheWindow) {
    Session s = loginSession("limit-window");
    for (int i = 0; i < 10; ++i) {
        now += 10;  // spread over 100 s
        mailListFrom("10.0.0.1", s, wrongKey(s));
    }
    EXPECT_EQ(mailListFrom("10.0.0.1", s, s.loginKey).command, "keyerror");
    EXPECT_EQ(mailListFrom("10.0.0.2", s, s.loginKey).command, "getmaillist");
    EXPECT_EQ(command(s, "getmaillist", {}).command, "getmaillist");  // no address at all is its own pair

    now += ServerSettings{}.keyFailureWindowSeconds - 45;  // the first five failures have left the window
    EXPECT_EQ(mailListFrom("10.0.0.1", s, s.loginKey).command, "getmaillist");
    // Refusals while limited are not failures of their own: the remaining five plus five new ones
    // limit again only at the tenth.
    for (int i = 0; i < 4; ++i) mailListFrom("10.0.0.1", s, wrongKey(s));
    EXPECT_EQ(mailListFrom("10.0.0.1", s, s.loginKey).command, "getmaillist");
    mailListFrom("10.0.0.1", s, wrongKey(s));
    EXPECT_EQ(mailListFrom("10.0.0.1", s, s.loginKey).command, "keyerror");
}

TEST_F(KeyFailureLimit, LoginIsNotLimited) {
    Session s = loginSession("limit-login");
    for (int i = 0; i < 12; ++i) mailListFrom("", s, wrongKey(s));
    ParsedReply again = login("limit-login");
    EXPECT_EQ(again.command, "login");
    EXPECT_EQ(again.result, "1");
}
