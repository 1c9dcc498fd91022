// Requests against the loopback game server: one at a time, the time-out, the loading panel and
// the save request.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "tests/game_net/NetTestFixture.h"

namespace {

using nettest::KeysOf;
using nettest::ValueOf;

class ExchangeTest : public nettest::NetTest {};

TEST_F(ExchangeTest, ASecondRequestWaitsUntilTheFirstHasFinished) {
    PHPServerLayer& layer = AddLayer();
    server.SetReply("getmaillist?1&");
    // Holding before the first start keeps its reply from arriving before the second request has
    // been queued.
    server.Hold(true);
    eng.routines().start(layer.REQ_GetMailList(), &layer);
    eng.routines().start(layer.REQ_ReportHack("speed"), &layer);
    // No frame has run since the two starts, so starting a routine must carry it up to the point
    // where the layer counts as sending and the panel is up.
    ASSERT_TRUE(layer.isSending());
    ASSERT_TRUE(layer.m_LoadingPanel && layer.m_LoadingPanel->activeSelf());
    ASSERT_TRUE(RunUntil([&] { return server.ReceivedCount() == 1; }));
    // Thirty frames of 1/30 s are one second of game time, ample for a second request that did not
    // wait.
    RunFrames(30);
    EXPECT_EQ(server.ReceivedCount(), 1u) << "the second request went out while the first was in flight";

    server.Hold(false);
    ASSERT_TRUE(RunUntil([&] { return server.ReceivedCount() == 2; }));
    auto received = server.Received();
    EXPECT_EQ(ValueOf(received[0], "select"), "getmaillist");
    // The server records requests in order of arrival, so the indexes also show that the report
    // went out second.
    EXPECT_EQ(ValueOf(received[1], "select"), "reporthack");
    EXPECT_EQ(ValueOf(received[1], "HackKind"), "speed");
    ASSERT_TRUE(RunUntil([&] { return !layer.isSending(); }));
    EXPECT_FALSE(layer.m_LoadingPanel->activeSelf());
    // The canned reply names getmaillist for both requests, so the quit does not depend on a reply
    // that names the report.
    EXPECT_TRUE(RunUntil([&] { return eng.quitRequested(); })) << "a cheat report ends the app";
}

// A port that accepts connections into its backlog and never answers.
class SilentPort {
  public:
    // The port in the zeroed address is 0, which asks the system for a free one, and getsockname
    // reads back its choice. Listening without accepting lets the system complete the connection,
    // so the client gets as far as waiting for a reply instead of being refused.
    SilentPort() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof(address);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&address), size);
        ::listen(fd_, 4);
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
    }
    ~SilentPort() { ::close(fd_); }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/game"; }

  private:
    int fd_ = -1;
    int port_ = 0;
};

// The time-out is 1.0 s of game time, or 30 frames of 1/30 s. After 27 frames (0.9 s) the request
// must still be in flight, and after 33 (1.1 s) it must have been given up. The three frames on
// either side keep the test clear of the exact frame in which it ends.
TEST_F(ExchangeTest, ARequestThatNeverFinishesTimesOutAndReleasesTheLayer) {
    SilentPort silent;
    PHPServerLayer& layer = AddLayer(1.0, silent.Url());
    MailBoxWindow& mailBox = AddMailBox();
    // A value the layer does not report, so the later "0" must have been written by the request.
    std::string outcome = "unset";
    eng.routines().start(layer.SendRequest("getmaillist", {}, &outcome), &layer);
    RunFrames(27);
    EXPECT_TRUE(layer.isSending()) << "released before the time-out";
    RunFrames(6);
    EXPECT_FALSE(layer.isSending());
    EXPECT_FALSE(layer.m_LoadingPanel->activeSelf());
    EXPECT_EQ(outcome, "0");
    EXPECT_TRUE(messages->m_YesNoWindows.empty()) << "a failed request shows no message";

    // The layer is free again: the next request goes out.
    layer.url = server.Url();
    // One record of eight fields, which must end up as one mail in the box. That shows the reply
    // was decoded and handled after the time-out, beyond the request having gone out.
    server.SetReply("getmaillist?1&a`b`c`d`1`2`3`m&");
    eng.routines().start(layer.REQ_GetMailList(), &layer);
    ASSERT_TRUE(RunUntil([&] { return !layer.isSending(); }));
    EXPECT_EQ(mailBox.m_MailList.size(), 1u);
}

TEST_F(ExchangeTest, AnUndecodableOrFailedReplyCallsNoHandler) {
    PHPServerLayer& layer = AddLayer();
    int calls = 0;
    // A counting handler for the command, so that a reply passed on by mistake can be seen in
    // calls.
    layer.SetReplyHandler("getmaillist", [&](const std::string&, const std::string&) {
        ++calls;
        return std::string("1");
    });
    // This server encrypts with a key of its own, so the layer receives a complete reply that it
    // cannot turn back into the plain text.
    nettest::FakeGameServer otherKey{nettest::GenerateKey()};
    otherKey.SetReply("getmaillist?1&");
    layer.url = otherKey.Url();
    std::string outcome;
    eng.routines().start(layer.SendRequest("getmaillist", {}, &outcome), &layer);
    ASSERT_TRUE(RunUntil([&] { return otherKey.ReceivedCount() == 1 && !layer.isSending(); }));
    EXPECT_EQ(outcome, "0");
    EXPECT_EQ(ValueOf(otherKey.Received()[0], "undecodable").empty(), false) << "the server had another key";

    // Port 1 normally has no listener, so this covers the other failure: a connection that is
    // refused and brings no reply.
    layer.url = "http://127.0.0.1:1/refused";
    eng.routines().start(layer.SendRequest("getmaillist", {}, &outcome), &layer);
    ASSERT_TRUE(RunUntil([&] { return !layer.isSending(); }));
    EXPECT_EQ(outcome, "0");
    EXPECT_EQ(calls, 0);
}

// The mail list request occupies the held layer, so the save has to queue behind it. The points
// and the weapon change after SaveData has been called, yet the request must match the state texts
// made at the end. The save therefore has to read the profile when its turn comes.
TEST_F(ExchangeTest, SaveSendsTheProfileAsItIsWhenTheRequestGoesOut) {
    PHPServerLayer& layer = AddLayer();
    user->m_ID = "u-1";
    user->iLoginKey = 77;
    // SaveData sends nothing for a profile whose login has not completed.
    user->m_isLoginEnd = true;
    server.SetReply("saveuserdata?1&");
    server.Hold(true);
    eng.routines().start(layer.REQ_GetMailList(), &layer);
    user->SaveData();
    // This one request is the mail list; the save is still waiting, so the changes below come
    // before it is built.
    ASSERT_TRUE(RunUntil([&] { return server.ReceivedCount() == 1; }));
    user->m_Point = 123456;  // changed while the save waits for the layer
    user->CreateWeapon(1);
    server.Hold(false);
    ASSERT_TRUE(RunUntil([&] { return server.ReceivedCount() == 2 && !layer.isSending(); }));

    const nettest::Members save = server.Received()[1];
    // The last two keys are not part of the saved state: the envelope appends them to every
    // request it encrypts.
    const std::vector<std::string> expectedKeys{"select",
                                                "UserID",
                                                "MyCharInfoState",
                                                "PetCurRankState",
                                                "PetCurPetCardCntState",
                                                "InvenItemCntState",
                                                "WeaponDeckState",
                                                "WeaponInvenState",
                                                "QuestValue",
                                                "QuestGetValue",
                                                "UserIDLoginKey",
                                                "LoginKey"};
    EXPECT_EQ(KeysOf(save), expectedKeys);
    EXPECT_EQ(ValueOf(save, "select"), "saveuserdata");
    EXPECT_EQ(ValueOf(save, "UserID"), "u-1");
    EXPECT_EQ(ValueOf(save, "LoginKey"), "77");
    EXPECT_EQ(ValueOf(save, "MyCharInfoState"), user->CreateCharInfoString());
    EXPECT_EQ(ValueOf(save, "WeaponInvenState"), user->CreateWeaponInvenState());
    EXPECT_TRUE(messages->m_YesNoWindows.empty());
}

TEST_F(ExchangeTest, ADetectedCheatIsReportedAndThenTheAppQuits) {
    AddLayer();
    user->m_ID = "cheater";
    server.SetReply("reporthack?1&");
    // The hold separates sending the report from its answer. If the app quit as soon as the report
    // was sent, the check before the release would catch it.
    server.Hold(true);
    Main::OnCheatDetected(engine::CheatKind::SpeedHack);
    ASSERT_TRUE(RunUntil([&] { return server.ReceivedCount() == 1; }));
    EXPECT_FALSE(eng.quitRequested()) << "quit before the report was answered";
    server.Hold(false);
    ASSERT_TRUE(RunUntil([&] { return eng.quitRequested(); }));
    const nettest::Members report = server.Received()[0];
    EXPECT_EQ(KeysOf(report),
              (std::vector<std::string>{"select", "UserID", "HackKind", "UserIDLoginKey", "LoginKey"}));
    EXPECT_EQ(ValueOf(report, "UserID"), "cheater");
    EXPECT_EQ(ValueOf(report, "HackKind"), engine::cheatKindName(engine::CheatKind::SpeedHack));
}

TEST_F(ExchangeTest, ALoginAwaitedElsewhereEndsQuietlyWhenTheLayerIsDestroyed) {
    PHPServerLayer& layer = AddLayer();
    server.Hold(true);
    bool finished = false;
    // The layer and the flag are parameters because a coroutine keeps its parameters in its own
    // frame, whereas captures would stay in the lambda object.
    auto awaitLogin = [](PHPServerLayer& l, bool& done) -> engine::Routine {
        co_await l.REQ_Login();
        done = true;
    };
    // The routine is started with a null owner instead of the layer, so it outlives the layer's
    // object and must still be resumed.
    eng.routines().start(awaitLogin(layer, finished), nullptr);
    ASSERT_TRUE(RunUntil([&] { return server.ReceivedCount() == 1; }));
    // The layer goes while its login is unanswered, and the reply is released only after two more
    // frames. The awaiting routine must then run on to its end instead of hanging, and no login
    // message may appear.
    layer.gameObject().destroy();
    RunFrames(2);
    server.Hold(false);
    EXPECT_TRUE(RunUntil([&] { return finished; }));
    EXPECT_TRUE(messages->m_YesNoWindows.empty());
}

// A fresh profile has not completed a login, so SaveData must not even occupy the layer. A save at
// this point would send a profile that the server's data has not filled yet.
TEST_F(ExchangeTest, SaveBeforeTheLoginHasCompletedSendsNothing) {
    PHPServerLayer& layer = AddLayer();
    user->SaveData();
    RunFrames(5);
    EXPECT_FALSE(layer.isSending());
    EXPECT_EQ(server.ReceivedCount(), 0u);
}

}  // namespace
