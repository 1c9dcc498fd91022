// The operator console's changes as the game's own server link meets them: a restore ends the
// running game's session (its next save gets the second-login box and is not stored) and the next
// login loads the restored profile; a mail to all players is listed and claimed once.
#include "server/admin/ConsoleServices.h"
#include "tests/e2e/E2eFixture.h"
#include "tests/support/SplitText.h"

namespace {

using e2e::Game;

// Both runs in the restore test use this identifier, so the second one logs in to the same
// account.
constexpr const char* kDevice = "device-console-0001";

class ConsoleTest : public e2e::ServerLinkTest {
  protected:
    // The base class has already started the server, so the console works on the context of the
    // service that the game talks to.
    ConsoleTest() : console(service->context(), GameCatalog::load(PB_TEST_DATA_DIR), metrics) {}

    // SaveData does not send at once. Waiting for isSending first matters, because RunUntilIdle
    // would otherwise count five quiet frames before the exchange began and return too early.
    void Save(Game& game) {
        game.user->SaveData();
        ASSERT_TRUE(game.RunUntil([&] { return game.layer->isSending(); }));
        ASSERT_TRUE(game.RunUntilIdle());
    }
    // The builder lambda holds its own copy of the fields, so it does not depend on this
    // function's parameter.
    void Exchange(Game& game, const std::string& command, RequestFields fields) {
        game.eng.routines().start(game.layer->SendRequest(command, [fields] { return fields; }), game.layer);
        ASSERT_TRUE(game.RunUntil([&] { return game.layer->isSending(); }));
        ASSERT_TRUE(game.RunUntilIdle());
    }

    // Declared before console because members are built in this order and console's constructor is
    // given metrics.
    ServerMetrics metrics;
    ConsoleServices console;
};

TEST_F(ConsoleTest, ARestoredProfileReachesTheNextLoginAndTheRunningGamesSaveIsRefused) {
    Game& game = StartGame(kDevice);
    ASSERT_TRUE(game.ReachTitle());
    game.user->SetJewel(1234);
    Save(game);
    game.user->SetJewel(7);  // the bad save the operator undoes
    Save(game);
    const std::string userId = game.user->m_ID;
    // Version 1 holds 1234 jewels and version 2 holds 7.
    ASSERT_EQ(console.players().page(userId).versions.size(), 2u);

    console.players().restore("alice", userId, 1);
    game.user->SetJewel(99);
    game.user->SaveData();
    ASSERT_TRUE(game.RunUntil([&] { return game.HasMessage(); }));
    EXPECT_EQ(game.Messages()[0].exp, PHPServerLayer::kDoubleLoginText);
    std::vector<ProfileVersion> versions = console.players().page(userId).versions;
    // The restore adds a version instead of removing one: 2 + 1 = 3. A stored save with 99 jewels
    // would make it 4.
    ASSERT_EQ(versions.size(), 3u) << "the stale save was stored";

    // Starting the second run destroys the first, so the game reference must not be used from here
    // on.
    Game& again = StartGame(kDevice);
    ASSERT_TRUE(again.ReachTitle());
    EXPECT_EQ(static_cast<int64_t>(again.user->m_HaveJewel), 1234);
}

TEST_F(ConsoleTest, AMailToAllIsListedByTheGameAndClaimedOnce) {
    Game& game = StartGame(kDevice);
    ASSERT_TRUE(game.ReachTitle());
    console.mails().send("alice", MailOrder{"*", "EventReward", 500, 0, "Sorry for the downtime"});

    game.eng.routines().start(game.layer->REQ_GetMailList(), game.layer);
    ASSERT_TRUE(game.RunUntil([&] { return game.layer->isSending(); }));
    ASSERT_TRUE(game.RunUntilIdle());
    ASSERT_EQ(game.mailBox->m_MailList.size(), 1u);
    // A copy, so the claims below do not depend on what happens to the list.
    const MailBoxData mail = game.mailBox->m_MailList[0];
    EXPECT_EQ(mail.m_MailType, "EventReward");
    EXPECT_EQ(mail.m_Value, 500);
    EXPECT_EQ(mail.m_Message, "Sorry for the downtime");

    std::vector<std::string> granted;
    // Records end with '&' and their fields are split by '`'; field 1 is the mail's index. The
    // result is passed on unchanged.
    game.layer->SetReplyHandler("getmailboxreward", [&](const std::string& result, const std::string& body) {
        for (const std::string& record : testsupport::splitAll(body, '&'))
            if (!record.empty()) granted.push_back(testsupport::splitAll(record, '`')[1]);
        return result;
    });
    const RequestFields claim = {{"UserID", game.user->m_ID},
                                 {"MailUniqueIndexArray", std::to_string(mail.m_UniqueIndex)}};
    Exchange(game, "getmailboxreward", claim);
    Exchange(game, "getmailboxreward", claim);
    // The same claim went out twice, yet only one reply may name the mail.
    EXPECT_EQ(granted, std::vector<std::string>{std::to_string(mail.m_UniqueIndex)}) << "claimed once";
}

}  // namespace
