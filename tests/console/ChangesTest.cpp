// What the console's changes do as the game then sees them: a restore ends the session and the next
// login loads the restored profile, mails to one or all are listed and claimed once, bans reach the
// game and end on time, replies arrive as mails, removed ranking entries leave the list. Bad input
// is refused with a clear error and changes nothing.
#include "server/admin/ConsoleMaintenance.h"
#include "server/core/ProfileKeys.h"
#include "tests/console/ConsoleFixture.h"

namespace consoletest {
namespace {

// Each test acts on one side and looks at the other: alice's browser makes the change through the
// console, and a player's Session shows what the game's commands then return. The audit log, read
// through changes(), tells what was recorded.
class ConsoleChanges : public ConsoleFixture {
  protected:
    // Makes saves that differ only in jewels. The commas around 300 make the match cover a whole
    // field, so withJewels(5) turns ",300," into ",5,". The sample must contain that text:
    // otherwise find() returns npos and replace() throws.
    ProfileStrings withJewels(int64_t jewels) {
        ProfileStrings p = sampleProfile();
        p.charInfo.replace(p.charInfo.find(",300,"), 5, "," + std::to_string(jewels) + ",");
        return p;
    }
    // Lists the player's unclaimed mails. The tests read these fields by position: 1 is the user
    // id, 3 the kind, 5 the value, 6 the index to claim with, and 7 the message.
    std::vector<std::vector<std::string>> mails(const Session& s) {
        return command(s, "getmaillist", {}).records;
    }

    Browser alice = admin();
};

TEST_F(ConsoleChanges, ARestoreEndsTheSessionRefusesTheStaleSaveAndTheNextLoginLoadsIt) {
    Session player = loginSession("player-1");
    ASSERT_EQ(save(player, withJewels(100)).result, "1");
    ASSERT_EQ(save(player, withJewels(5)).result, "1");  // the damaged save
    Answer restored = post("/api/players/" + player.userId + "/restore", json{{"version", 1}}, alice);
    ASSERT_EQ(restored.status, 200) << restored.raw.body;
    // The two saves made versions 1 and 2. Restoring version 1 adds a version 3 rather than
    // rewinding the history.
    EXPECT_EQ(restored.body["version"], 3);

    // Without this refusal the running game would write its 5 jewels over the restored profile.
    EXPECT_EQ(save(player, withJewels(5)).command, "keyerror") << "the game still running on the old session";
    Session again = loginSession("player-1");
    EXPECT_EQ(again.fields[4], withJewels(100).charInfo);
    std::vector<AuditEntry> audit = changes();
    ASSERT_EQ(audit.size(), 1u);
    EXPECT_EQ(std::tie(audit[0].operatorName, audit[0].action, audit[0].target),
              std::make_tuple("alice", "restore", player.userId));
}

TEST_F(ConsoleChanges, AMailToOnePlayerAndOneToAllAreEachListedAndClaimedOnce) {
    Session first = loginSession("player-1");
    Session second = loginSession("player-2");
    ASSERT_EQ(
        post("/api/mails",
             json{{"to", first.userId}, {"kind", "EventReward"}, {"value", 300}, {"message", "Sorry"}}, alice)
            .status,
        200);
    Answer all =
        post("/api/mails",
             json{{"to", "*"}, {"kind", "EventReward"}, {"value", 50}, {"message", "Maintenance"}}, alice);
    ASSERT_EQ(all.status, 200) << all.raw.body;
    // Logs in for the first time after the mail to all was sent, so it must not receive it.
    Session late = loginSession("player-3");

    std::vector<std::vector<std::string>> listed = mails(first);
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(std::make_tuple(listed[0][3], listed[0][5], listed[0][7]),
              std::make_tuple("EventReward", "300", "Sorry"));
    // The mail to all is listed under the receiver's own user id, not under "*".
    EXPECT_EQ(std::make_tuple(listed[1][1], listed[1][5], listed[1][7]),
              std::make_tuple(first.userId, "50", "Maintenance"));
    EXPECT_EQ(mails(second).size(), 1u);
    EXPECT_TRUE(mails(late).empty()) << "a player who came after the mail";

    // Both indexes go in one comma-separated claim, so the personal mail and the one to all are
    // claimed by the same command.
    const std::string both = listed[0][6] + "," + listed[1][6];
    ParsedReply claimed = command(first, "getmailboxreward", {{"MailUniqueIndexArray", both}});
    ASSERT_EQ(claimed.records.size(), 1u);
    // The single record starts with the number of mails claimed; the same claim sent again grants
    // nothing and returns no record.
    EXPECT_EQ(claimed.records[0][0], "2");
    EXPECT_TRUE(command(first, "getmailboxreward", {{"MailUniqueIndexArray", both}}).records.empty());
    EXPECT_TRUE(mails(first).empty());
    // One audit entry for each request: the mail to all counts once, however many players receive
    // it.
    EXPECT_EQ(changes().size(), 2u);
}

TEST_F(ConsoleChanges, ABanReachesTheGameAndEndsAtItsTime) {
    Session player = loginSession("player-1");
    // The end date is inclusive: a ban until 2023-11-20 lasts through that day and may be lifted
    // from midnight UTC on the 21st.
    Answer banned = post("/api/players/" + player.userId + "/ban",
                         json{{"reason", "speed hack"}, {"until", "2023-11-20"}}, alice);
    ASSERT_EQ(banned.status, 200) << banned.raw.body;
    // login() hands back the raw reply, which is needed here because a refused login gives no
    // session.
    ParsedReply refused = login("player-1");
    EXPECT_EQ(refused.command, "banuser");
    EXPECT_EQ(refused.body, "speed hack");
    ConsoleMaintenance maintenance(*services);
    // A run before the end must leave the ban in place.
    maintenance.runOnce();
    EXPECT_EQ(login("player-1").command, "banuser") << "before the end";
    // Exactly 00:00 UTC. The ban is lifted by the maintenance run that follows, which is why
    // runOnce() comes before the login.
    now = 1700524800;  // 2023-11-21
    maintenance.runOnce();
    EXPECT_EQ(login("player-1").result, "1");
    std::vector<AuditEntry> audit = changes();
    ASSERT_EQ(audit.size(), 2u);
    // The audit log lists the newest entry first, so the automatic unban, recorded under the name
    // "server", stands before alice's ban.
    EXPECT_EQ(std::tie(audit[0].operatorName, audit[0].action), std::make_tuple("server", "unban"));
}

TEST_F(ConsoleChanges, AnUnbanLiftsABanWithoutEnd) {
    Session player = loginSession("player-1");
    // Without an "until" the ban has no end date, so it takes an explicit unban to lift it.
    ASSERT_EQ(post("/api/players/" + player.userId + "/ban", json{{"reason", "bot"}}, alice).status, 200);
    EXPECT_EQ(login("player-1").command, "banuser");
    EXPECT_EQ(post("/api/players/" + player.userId + "/unban", json::object(), alice).status, 200);
    EXPECT_EQ(login("player-1").result, "1");
    // The player is no longer banned, so a second unban is a conflict rather than a silent
    // success.
    EXPECT_EQ(post("/api/players/" + player.userId + "/unban", json::object(), alice).status, 409);
}

TEST_F(ConsoleChanges, AHandledMessageWithAReplyReachesThePlayerAsAMail) {
    Session player = loginSession("player-1");
    command(player, "sendmessage", {{"Message", "I lost my sword"}});
    Answer open = get("/api/messages?open=1", alice);
    ASSERT_EQ(open.body.size(), 1u);
    const std::string id = std::to_string(open.body[0]["id"].get<int64_t>());
    ASSERT_EQ(post("/api/messages/" + id + "/handle", json{{"reply", "Restored it for you"}}, alice).status,
              200);
    // A message can be handled once. The conflict also keeps the second reply from being mailed,
    // which the single listed mail below confirms.
    EXPECT_EQ(post("/api/messages/" + id + "/handle", json{{"reply", "again"}}, alice).status, 409);
    EXPECT_TRUE(get("/api/messages?open=1", alice).body.empty());
    std::vector<std::vector<std::string>> listed = mails(player);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(std::make_tuple(listed[0][3], listed[0][7]), std::make_tuple("Mail", "Restored it for you"));
}

TEST_F(ConsoleChanges, ARemovedRankingEntryLeavesTheGamesList) {
    Session cheat = loginSession("player-1");
    Session honest = loginSession("player-2");
    command(cheat, "endinfinitydungeon2", {{"Point", "99999999"}});
    command(honest, "endinfinitydungeon2", {{"Point", "1000"}});
    Answer board = get("/api/rankings?board=2&day=today", alice);
    ASSERT_EQ(board.body["entries"].size(), 2u);
    // The day is taken from the board's own answer, so the removal addresses the same day that was
    // just listed.
    Answer removed = post("/api/rankings/remove",
                          json{{"board", 2}, {"day", board.body["day"]}, {"userId", cheat.userId}}, alice);
    ASSERT_EQ(removed.status, 200) << removed.raw.body;
    ParsedReply list = command(honest, "infinitydungeon2ranking", {});
    // The reply puts the asking player's own entry first and the ranked players after it, so the
    // honest player appears twice and the cheat not at all.
    ASSERT_EQ(list.records.size(), 2u) << "own entry and one ranked player";
    EXPECT_EQ(list.records[1][0], honest.userId);
    Answer after = get("/api/rankings?board=2&day=today", alice);
    EXPECT_EQ(after.body["removals"][0]["removedBy"], "alice");
    // The entry is already gone, so removing it again finds nothing.
    EXPECT_EQ(post("/api/rankings/remove",
                   json{{"board", 2}, {"day", board.body["day"]}, {"userId", cheat.userId}}, alice)
                  .status,
              404);
}

TEST_F(ConsoleChanges, MalformedInputIsRefusedWithAReasonAndChangesNothing) {
    Session player = loginSession("player-1");
    // Creates version 1, so the restore of version 7 below fails for a missing version and not for
    // a player without saves.
    save(player, sampleProfile());
    struct Case {
        std::string target;
        std::string body;
        int status;
    };
    // A valid recipient, so that the mail cases using it are refused for the one fault each of
    // them carries.
    const std::string mailTo = "\"to\":\"" + player.userId + "\"";
    // The less obvious faults: a value sent as text, an "&", which separates records in the game's
    // replies, a value on a plain "Mail", a reward of 0, and 3000000000, which exceeds the signed
    // 32-bit maximum of 2147483647. The ban until 2020 ends before the fixture's clock. Malformed
    // input expects 400, an unknown target 404.
    const std::vector<Case> cases = {
        {"/api/mails", "not json", 400},
        {"/api/mails", "[1,2]", 400},
        {"/api/mails", "{\"kind\":\"Mail\",\"message\":\"hi\"}", 400},
        {"/api/mails", "{" + mailTo + ",\"kind\":\"Mail\",\"value\":\"5\",\"message\":\"hi\"}", 400},
        {"/api/mails", "{" + mailTo + ",\"kind\":\"Gold\",\"message\":\"hi\"}", 400},
        {"/api/mails", "{" + mailTo + ",\"kind\":\"Mail\",\"message\":\"a&b\"}", 400},
        {"/api/mails", "{" + mailTo + ",\"kind\":\"Mail\",\"message\":\"\"}", 400},
        {"/api/mails", "{" + mailTo + ",\"kind\":\"Mail\",\"value\":5,\"message\":\"hi\"}", 400},
        {"/api/mails", "{" + mailTo + ",\"kind\":\"EventReward\",\"value\":0,\"message\":\"hi\"}", 400},
        {"/api/mails", "{" + mailTo + ",\"kind\":\"EventReward\",\"value\":3000000000,\"message\":\"hi\"}",
         400},
        {"/api/mails", "{\"to\":\"nobody\",\"kind\":\"Mail\",\"message\":\"hi\"}", 404},
        {"/api/players/" + player.userId + "/restore", "{\"version\":7}", 404},
        {"/api/players/" + player.userId + "/restore", "{\"version\":1.5}", 400},
        {"/api/players/" + player.userId + "/ban", "{\"reason\":\"x\",\"until\":\"2020-01-01\"}", 400},
        {"/api/players/" + player.userId + "/ban", "{\"reason\":\"x\",\"until\":\"tomorrow\"}", 400},
        {"/api/players/" + player.userId + "/ban", "{\"reason\":\"\"}", 400},
        {"/api/players/nobody/ban", "{\"reason\":\"x\"}", 404},
        {"/api/rankings/remove", "{\"board\":3,\"day\":1,\"userId\":\"x\"}", 400},
        {"/api/purchases/refund", "{\"orderId\":\"none\"}", 409},
        {"/api/messages/abc/handle", "{}", 400},
    };
    for (const Case& c : cases) {
        Answer answer = send("POST", c.target, c.body, &alice);
        EXPECT_EQ(answer.status, c.status) << c.target << " " << c.body << ": " << answer.raw.body;
        EXPECT_FALSE(answer.body.value("error", "").empty()) << c.target << " " << c.body;
    }
    // Checked once after all cases, so any refused request that still wrote an audit entry, a mail
    // or a ban fails here.
    EXPECT_TRUE(changes().empty());
    EXPECT_TRUE(mails(player).empty());
    EXPECT_EQ(login("player-1").result, "1") << "not banned";
}

}  // namespace
}  // namespace consoletest

namespace consoletest {
namespace {

// Covers the economy watch, which compares the jewels of successive saves with what the player
// received in between.
class ConsoleEconomy : public ConsoleFixture {
  protected:
    ProfileStrings withJewels(int64_t jewels) {
        ProfileStrings p = sampleProfile();
        p.charInfo.replace(p.charInfo.find(",300,"), 5, "," + std::to_string(jewels) + ",");
        return p;
    }
};

// Jewels that a claimed jewel mail explains pass; a rise beyond it is listed with what is unexplained.
TEST_F(ConsoleEconomy, TheWatchListsOnlySavesWhoseJewelsRoseBeyondWhatCameIn) {
    Browser alice = admin();
    Session player = loginSession("player-1");
    // The first save sets the baseline of 100 jewels that the next one is compared with.
    save(player, withJewels(100));
    // Moving the clock between steps gives the saves and the claim distinct times, so the claim
    // falls clearly between two saves.
    now += 60;
    post("/api/mails",
         json{{"to", player.userId}, {"kind", "EventReward"}, {"value", 30}, {"message", "gift"}}, alice);
    ParsedReply listed = command(player, "getmaillist", {});
    ASSERT_EQ(listed.records.size(), 1u);
    // The mail has to be claimed, not just sent, for its 30 jewels to explain the rise.
    command(player, "getmailboxreward", {{"MailUniqueIndexArray", listed.records[0][6]}});
    now += 60;
    // 100 from the last save plus 30 claimed makes 130, so nothing is left unexplained.
    save(player, withJewels(130));
    EXPECT_TRUE(get("/api/economy", alice).body.empty()) << "the mail explains the rise";
    now += 60;
    // Nothing was claimed since the save of 130, so the whole rise of 1000 is unexplained.
    save(player, withJewels(1130));
    now += 60;
    save(player, withJewels(900));  // spending is never flagged
    Answer flagged = get("/api/economy", alice);
    // Only one of the four saves is listed: neither the explained rise to 130 nor the fall from
    // 1130 to 900 appears.
    ASSERT_EQ(flagged.body.size(), 1u) << flagged.raw.body;
    EXPECT_EQ(flagged.body[0]["userId"], player.userId);
    EXPECT_EQ(std::make_tuple(flagged.body[0]["jewelsBefore"].get<int64_t>(),
                              flagged.body[0]["jewelsAfter"].get<int64_t>(),
                              flagged.body[0]["unexplained"].get<int64_t>()),
              std::make_tuple(130, 1130, 1000));
}

}  // namespace
}  // namespace consoletest
