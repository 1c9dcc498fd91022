// Mail claims on the wire: two taps, or "claim all" while a claim travels, never name a mail twice;
// the granted mails are paid and the profile is saved right after the reply.
#include <gtest/gtest.h>

#include "tests/game_net/NetTestFixture.h"

namespace {

class MailClaimTest : public nettest::NetTest {
  protected:
    std::vector<std::string> ClaimLists() const {
        std::vector<std::string> lists;
        for (const auto& request : server.Received())
            if (nettest::ValueOf(request, "select") == "getmailboxreward")
                lists.push_back(nettest::ValueOf(request, "MailUniqueIndexArray"));
        return lists;
    }
};

TEST_F(MailClaimTest, AMailOnItsWayIsNotClaimedAgainAndAGrantIsPaidAndSaved) {
    PHPServerLayer& layer = AddLayer();
    MailBoxWindow& mailBox = AddMailBox();
    user->m_isLoginEnd = true;
    user->m_ID = "1234567890";
    mailBox.SetMailList({{"GM", "me", "t", "EventReward", 0, 100, 7, "a"},
                         {"GM", "me", "t", "RecomFriend", 0, 50, 8, "b"},
                         {"GM", "me", "t", "Mail", 0, 0, 9, "c"}});
    Step();
    server.Hold(true);
    server.SetReply("getmailboxreward?1&1`7&");
    mailBox.ClickGetRewardBtn(&mailBox.m_MailList[0]);
    ASSERT_TRUE(RunUntil([&] { return server.ReceivedCount() == 1; }));
    mailBox.ClickGetRewardBtn(&mailBox.m_MailList[0]);  // a second tap while the first claim travels
    mailBox.ClickAllGet();
    EXPECT_TRUE(mailBox.IsClaiming(7));
    server.Hold(false);
    ASSERT_TRUE(RunUntil([&] { return server.ReceivedCount() >= 3 && !layer.isSending(); }));
    EXPECT_EQ(ClaimLists(), (std::vector<std::string>{"7", "8"}));
    EXPECT_EQ(user->m_HaveJewel, 100) << "the second reply names mail 7 again, which is gone";
    int saves = 0;
    for (const auto& request : server.Received())
        saves += nettest::ValueOf(request, "select") == "saveuserdata";
    EXPECT_EQ(saves, 1) << "the paid claim saves the profile; the one that paid nothing does not";
    EXPECT_FALSE(mailBox.IsClaiming(7));
}

}  // namespace
