// The commands through the whole envelope on a real (in-memory) SQLite database.
#include <gtest/gtest.h>

#include "ServerFixture.h"

using namespace servertest;

// Sends the login, save, mail and hack-report commands through the request handler and checks the
// parsed replies. A login returns a session (user id and login key), and later requests are signed
// with it. State that these requests do not create here, such as a ban, a mail or a hand-edited
// nickname, is written straight to storage through onAccount. Tests move the fixture's `now`
// forward to cross a week's end, a ban or the hourly limit. The empty subclasses group the tests
// by topic.
class ServerLogin : public ServerFixture {};

// The login record is read by position: 0 is the nickname, 1 the user id, 3 the login key, 11 the
// server time, 12 and 13 the week's number and end. The identity alone decides which account is
// found, so the second login's nickname "Other" has no effect.
TEST_F(ServerLogin, FirstLoginCreatesTheAccountAndTheNextFindsIt) {
    ParsedReply first = login("device-abc", "Hero");
    ASSERT_EQ(first.command, "login");
    ASSERT_EQ(first.result, "1");
    ASSERT_EQ(first.records.size(), 1u);
    const std::vector<std::string>& f = first.records[0];
    ASSERT_EQ(f.size(), 18u);
    EXPECT_EQ(f[0], "Hero");
    EXPECT_FALSE(f[1].empty());
    EXPECT_NE(f[1], "device-abc");  // the user id is never the platform identity
    EXPECT_FALSE(f[2].empty());
    EXPECT_GT(std::stol(f[3]), 0);
    // The eight saved state strings are empty until a first save. Index 8 is left out because the
    // purchase counts start as zeros, not as an empty string.
    for (int stateField : {4, 5, 6, 7, 9, 10, 14, 15}) EXPECT_EQ(f[stateField], "") << stateField;
    EXPECT_EQ(f[8], "0,0,0");  // one purchase count per shop slot
    EXPECT_EQ(f[11], "1700000000.000");
    EXPECT_GT(std::stoll(f[13]), 1700000000);
    EXPECT_EQ(f[16].size(), 8u);
    EXPECT_EQ(f[17], "2.2");

    ParsedReply again = login("device-abc", "Other");
    ASSERT_EQ(again.records.size(), 1u);
    const std::vector<std::string>& g = again.records[0];
    EXPECT_EQ(g[0], "Hero");  // the stored nickname stands
    EXPECT_EQ(g[1], f[1]);
    EXPECT_EQ(g[2], f[2]);
    EXPECT_EQ(g[16], f[16]);
    EXPECT_NE(g[3], f[3]);  // a fresh login key

    Session other = loginSession("device-xyz");
    EXPECT_NE(other.userId, f[1]);
    EXPECT_NE(other.fields[16], f[16]);
}

// Three different inputs: no GoogleID member at all, an empty one, and one of 200 characters. Each
// must give result 0 instead of creating an account.
TEST_F(ServerLogin, RefusesAMissingOrOverlongIdentity) {
    EXPECT_EQ(call({{"select", "login"}, {"UserNickName", ""}}).result, "0");
    EXPECT_EQ(login("", "").result, "0");
    EXPECT_EQ(login(std::string(200, 'd'), "").result, "0");
}

// The cut is at 64 bytes but must not split a UTF-8 character. Korean letters take 3 bytes, so 21
// of them (63 bytes) fit and a 22nd would end at 66; plain ASCII fills the full 64. Separators are
// dropped one by one, while a control or format character empties the whole name. Normalising
// comes before the separator check, or the full-width "&" would turn into a real one afterwards.
TEST_F(ServerLogin, ANewAccountsNicknameLosesTheSeparatorsAndIsCutAtACharacter) {
    const std::string korean = "가나다라마바사아자차카타파하가나다라마바사아자차";  // 24 characters, 72 bytes
    const std::pair<std::string, std::string> cases[] = {
        {"bad`name", "badname"},
        {"bad&name", "badname"},
        {korean, korean.substr(0, 63)},
        {std::string(70, 'n'), std::string(64, 'n')},
        {"Row\u200ban", ""},      // a format character: not kept at all
        {"Row\tan", ""},          // a control character
        {"ＲＯＷＡＮ", "ROWAN"},  // kept in its normal form
        {"Ro＆wan", "Rowan"},     // a full-width "&" is a separator once normalised
    };
    // Each case needs its own device: a nickname is taken when the account is created, so a
    // repeated identity would return the first case's name.
    int device = 0;
    for (const auto& [sent, kept] : cases) {
        ParsedReply reply = login("device-" + std::to_string(++device), sent);
        ASSERT_EQ(reply.records.size(), 1u) << sent;
        EXPECT_EQ(reply.records[0][0], kept);
    }
}

TEST_F(ServerLogin, AStoredTextThatCannotBeSentFailsTheLoginAndKeepsTheSession) {
    // Only an operator's hand puts a separator into a stored nickname; the login cannot be answered,
    // so it changes nothing: the running session's key still holds.
    Session session = loginSession("device-edited");
    // Writes to storage directly, because a nickname sent at login would lose its "&" before being
    // stored.
    onAccount(session.userId,
              [](StorageTransaction& tx, const Account& a) { tx.setNickname(a.rowId, "a&b", "ab", 2); });
    ParsedReply refused = login("device-edited");
    EXPECT_EQ(refused.command, "login");
    EXPECT_EQ(refused.result, "0");
    EXPECT_TRUE(refused.records.empty());
    EXPECT_EQ(save(session, sampleProfile()).result, "1");
}

TEST_F(ServerLogin, WeekNumberAndEndFollowTheDayZone) {
    // 2023-11-14 22:13:20 UTC is Wednesday 07:13 in UTC+9; that week ends Monday 2023-11-20 00:00 UTC+9.
    Session session = loginSession("device-week");
    // 406000 seconds after the fixture's start at 1700000000, which is 4 days 16:46:40 later:
    // 2023-11-19 15:00 UTC, midnight in UTC+9.
    EXPECT_EQ(session.fields[13], std::to_string(1700406000));
    // The end is exclusive: the second equal to it already counts as the next week, so the week
    // number must go up by exactly one.
    now = 1700406000.0;  // the next week's first second
    Session later = loginSession("device-week");
    EXPECT_EQ(std::stoi(later.fields[12]), std::stoi(session.fields[12]) + 1);
}

class ServerSessions : public ServerFixture {};

TEST_F(ServerSessions, ASecondLoginEndsTheFirstSession) {
    Session first = loginSession("device-1");
    EXPECT_EQ(save(first, sampleProfile()).result, "1");
    Session second = loginSession("device-1");
    // Sends empty strings on purpose. If the save were written before the key check, the third
    // login would return an empty charInfo instead of the sample's.
    ParsedReply stale = save(first, ProfileStrings{});
    EXPECT_EQ(stale.command, "keyerror");
    EXPECT_EQ(command(first, "getmaillist", {}).command, "keyerror");
    EXPECT_EQ(save(second, sampleProfile()).result, "1");
    // The stale save stored nothing: the newest profile is still the sample.
    Session third = loginSession("device-1");
    EXPECT_EQ(third.fields[4], sampleProfile().charInfo);
}

// The members are spelled out by hand, since command() fills in the session's matching ids and
// key. The last line sends the same command with the right values, which shows that the refusals
// come from the mismatches and that they left the session usable.
TEST_F(ServerSessions, KeyCheckRefusesEveryMismatch) {
    Session mine = loginSession("device-1");
    Session theirs = loginSession("device-2");
    struct Case {
        const char* name;
        Request::Members members;
    } cases[] = {
        {"no LoginKey",
         {{"select", "getmaillist"}, {"UserID", mine.userId}, {"UserIDLoginKey", mine.userId}}},
        {"other account's key",
         {{"select", "getmaillist"},
          {"UserID", mine.userId},
          {"UserIDLoginKey", mine.userId},
          {"LoginKey", theirs.loginKey}}},
        {"UserID of another account",
         {{"select", "getmaillist"},
          {"UserID", theirs.userId},
          {"UserIDLoginKey", mine.userId},
          {"LoginKey", mine.loginKey}}},
        {"unknown account",
         {{"select", "getmaillist"},
          {"UserID", "999"},
          {"UserIDLoginKey", "999"},
          {"LoginKey", mine.loginKey}}},
        {"key not a number",
         {{"select", "getmaillist"},
          {"UserID", mine.userId},
          {"UserIDLoginKey", mine.userId},
          {"LoginKey", mine.loginKey + "x"}}},
        {"the before-login key",
         {{"select", "getmaillist"},
          {"UserID", mine.userId},
          {"UserIDLoginKey", mine.userId},
          {"LoginKey", "-1"}}},
    };
    // The "x" case needs the whole text to be checked as a number: a parser that stops at the
    // first non-digit would accept the right key with a tail. "-1" is what a game without a
    // session sends at login.
    for (const Case& c : cases) EXPECT_EQ(call(c.members).command, "keyerror") << c.name;
    EXPECT_EQ(command(mine, "getmaillist", {}).command, "getmaillist");
}

class ServerSave : public ServerFixture {};

TEST_F(ServerSave, SavedStringsComeBackAtTheNextLogin) {
    Session session = loginSession("device-1");
    ProfileStrings profile = sampleProfile();
    ASSERT_EQ(save(session, profile).result, "1");
    Session back = loginSession("device-1");
    const std::vector<std::string>& f = back.fields;
    // Reads the state fields in the order of ProfileStrings, stepping over 8 (purchase counts) and
    // 11 to 13 (time and week), which a save does not carry.
    EXPECT_EQ((ProfileStrings{f[4], f[5], f[6], f[7], f[9], f[10], f[14], f[15]}), profile);
    EXPECT_EQ(f[8], "0,0,0");
}

// A save is all or nothing: one malformed string must keep the valid ones beside it from being
// stored.
TEST_F(ServerSave, MalformedStringIsRefusedAndTheStoredProfileStays) {
    Session session = loginSession("device-1");
    ASSERT_EQ(save(session, sampleProfile()).result, "1");
    ProfileStrings bad = sampleProfile();
    // Well formed by itself. Finding the sample's petRank at the next login proves that the
    // refused save did not store part of itself.
    bad.petRank = "0,0,0";
    bad.weaponDeck = "1,2,3";  // 3 of the 25 entries
    ParsedReply refused = save(session, bad);
    EXPECT_EQ(refused.command, "saveuserdata");
    EXPECT_EQ(refused.result, "0");
    ASSERT_EQ(refused.records.size(), 1u);
    // The refusal names the request member at fault, so the reason can be traced to one string.
    EXPECT_NE(refused.records[0][0].find("WeaponDeckState"), std::string::npos) << refused.records[0][0];
    // A save missing one key is refused too.
    EXPECT_EQ(command(session, "saveuserdata", {{"MyCharInfoState", ""}}).result, "0");
    Session back = loginSession("device-1");
    EXPECT_EQ(back.fields[5], sampleProfile().petRank);
    EXPECT_EQ(back.fields[9], sampleProfile().weaponDeck);
}

TEST_F(ServerSave, KeepsTheLastTenVersions) {
    Session session = loginSession("device-1");
    // Twelve saves number themselves 0 to 11 in questValue. With ten kept, 0 and 1 are dropped and
    // 2 to 11 remain.
    for (int i = 0; i < 12; ++i) {
        ProfileStrings profile = sampleProfile();
        profile.questValue = std::to_string(i);
        // Gives each save its own time, one second after the previous one.
        now += 1;
        ASSERT_EQ(save(session, profile).result, "1");
    }
    onAccount(session.userId, [](StorageTransaction& tx, const Account& account) {
        std::vector<ProfileVersion> versions = tx.profileVersions(account.rowId);
        // Must be a fatal check: front() and back() on an empty vector are undefined. The list
        // comes newest first, so the front is "11" and the back "2".
        ASSERT_EQ(versions.size(), 10u);
        EXPECT_EQ(versions.front().strings.questValue, "11");
        EXPECT_EQ(versions.back().strings.questValue, "2");
        EXPECT_GT(versions.front().version, versions.back().version);
    });
}

class ServerBans : public ServerFixture {};

// The ban's reason travels as the reply body. A save under a key issued before the ban gets
// banuser as well, so a ban reaches a running session without waiting for its next login.
TEST_F(ServerBans, BannedAccountGetsBanuserAtLoginAndAfter) {
    Session session = loginSession("device-1");
    onAccount(session.userId,
              [](StorageTransaction& tx, const Account& a) { tx.setBan(a.rowId, true, "abuse"); });
    ParsedReply banned = login("device-1");
    EXPECT_EQ(banned.command, "banuser");
    EXPECT_EQ(banned.body, "abuse");
    EXPECT_EQ(save(session, sampleProfile()).command, "banuser");
}

TEST_F(ServerBans, ReportedHackKeepsTheAccountOutForTheBanTime) {
    Session session = loginSession("device-1");
    ParsedReply reported = command(session, "reporthack", {{"HackKind", "speed"}});
    EXPECT_EQ(reported.command, "reporthack");
    EXPECT_EQ(reported.result, "1");
    // The session ends with the report, as the game quits: a save after it is refused.
    EXPECT_EQ(save(session, sampleProfile()).command, "keyerror");
    EXPECT_EQ(login("device-1").command, "hackbantime");
    // Asked twice because a refused login must not lift or use up the ban.
    EXPECT_EQ(login("device-1").command, "hackbantime");
    EXPECT_EQ(login("device-2").command, "login");  // other accounts are untouched
    // One second past the default ban time, read from the settings so that the test follows a
    // changed default.
    now += ServerSettings{}.hackBanSeconds + 1;
    EXPECT_EQ(login("device-1").command, "login");
}

class ServerMail : public ServerFixture {};

TEST_F(ServerMail, ListsTheUnclaimedMailsInOrder) {
    Session session = loginSession("device-1");
    // No mail is a success with zero records, not an error.
    ParsedReply empty = command(session, "getmaillist", {});
    EXPECT_EQ(empty.result, "1");
    EXPECT_TRUE(empty.records.empty());
    // onAccount hands back what the callback returns, here the index that storage gave the first
    // mail; the list must report the same one.
    const int32_t firstIndex = onAccount(session.userId, [](StorageTransaction& tx, const Account& a) {
        int32_t first =
            tx.addMail(a.rowId, Mail{0, "GM", a.userId, "2023-11-14 22:00", "Gift", 0, 500, "Welcome!"});
        tx.addMail(a.rowId, Mail{0, "GM", a.userId, "2023-11-15 09:00", "TimeAttackReward", 3, 100, "보상"});
        return first;
    });
    ParsedReply list = command(session, "getmaillist", {});
    ASSERT_EQ(list.records.size(), 2u);
    // The record does not follow the order of Mail: the index, first in the struct, is sent
    // seventh, between the amount 500 and the text.
    EXPECT_EQ(list.records[0],
              (std::vector<std::string>{"GM", session.userId, "2023-11-14 22:00", "Gift", "0", "500",
                                        std::to_string(firstIndex), "Welcome!"}));
    EXPECT_EQ(list.records[1][3], "TimeAttackReward");
    EXPECT_EQ(list.records[1][4], "3");
}

class ServerAccountCreation : public ServerFixture {
  protected:
    // A login that also tells the handler the sender's address, by which new accounts are counted.
    // A reply that cannot be decoded is parsed as an empty text, so the caller's checks fail on
    // it.
    ParsedReply loginFrom(const std::string& address, const std::string& identity) {
        auto data = Envelope::encodeRequest({{"select", "login"},
                                             {"GoogleID", identity},
                                             {"GoogleUserNickName", ""},
                                             {"UserNickName", ""},
                                             {"UserIDLoginKey", ""},
                                             {"LoginKey", "-1"}},
                                            kKey);
        auto plain = Envelope::decodeReply(handler->handle(*data, address).body, kKey);
        return ParsedReply::parse(plain.ok() ? *plain : std::string());
    }
};

TEST_F(ServerAccountCreation, NewAccountsPerAddressAreLimitedForAnHour) {
    const int limit = ServerSettings{}.accountCreationsPerHour;
    // A new identity each time, so each of these logins creates an account and the limit is used
    // up exactly.
    for (int i = 0; i < limit; ++i)
        ASSERT_EQ(loginFrom("192.0.2.7", "minted-" + std::to_string(i)).result, "1") << i;
    ParsedReply refused = loginFrom("192.0.2.7", "minted-over");
    EXPECT_EQ(refused.command, "login");
    EXPECT_EQ(refused.result, "0");
    EXPECT_EQ(loginFrom("192.0.2.8", "another-address").result, "1");
    // Accounts that exist log in as often as they like, from the busy address too.
    EXPECT_EQ(loginFrom("192.0.2.7", "minted-0").result, "1");
    // One second over the hour. The identity refused before can now be created, so the earlier
    // refusal did not block it for good.
    now += 3601;
    EXPECT_EQ(loginFrom("192.0.2.7", "minted-over").result, "1");
}
