// The ranking day end to end: two players report runs through the game's own server layer, the day
// rolls over (UTC+9), the reward job runs (twice), and each player's mail list, fetched by the game,
// holds exactly one reward mail per board with the rank and the count.
#include <string>
#include <vector>

#include "server/core/RankingDay.h"
#include "server/core/RankingRewardJob.h"
#include "tests/e2e/E2eFixture.h"

namespace {

using e2e::Game;
using e2e::ServerLinkTest;

struct Answer {
    std::string result;
    std::string body;
};

class RankingDayEnd : public ServerLinkTest {
  protected:
    // Sends one command with the player's id and the given keys through the game's layer and waits
    // for the reply the game dispatches.
    Answer Send(Game& game, const std::string& command, RequestFields keys) {
        Answer answer;
        bool answered = false;
        game.layer->SetReplyHandler(command, [&](const std::string& result, const std::string& body) {
            answer = {result, body};
            answered = true;
            return result;
        });
        std::string userId = game.user->m_ID;
        game.eng.routines().start(game.layer->SendRequest(command,
                                                          [userId, keys] {
                                                              RequestFields fields{{"UserID", userId}};
                                                              fields.insert(fields.end(), keys.begin(),
                                                                            keys.end());
                                                              return fields;
                                                          }),
                                  game.layer);
        EXPECT_TRUE(game.RunUntil([&] { return answered; })) << command;
        game.layer->SetReplyHandler(command, {});
        return answer;
    }

    // One ranked run on each board; the end-of-run reply's rank (field 1 of its record).
    void PlayRankingRuns(const std::string& device, const char* clearTime, const char* points) {
        Game& game = StartGame(device);
        ASSERT_TRUE(game.ReachTitle());
        Answer timeAttack = Send(game, "endinfinitydungeon", {{"ClearTime", clearTime}});
        EXPECT_EQ(timeAttack.result, "1") << timeAttack.body;
        Answer infinity = Send(game, "endinfinitydungeon2", {{"Point", points}});
        EXPECT_EQ(infinity.result, "1") << infinity.body;
    }

    std::vector<MailBoxData> FetchMails(Game& game) {
        game.eng.routines().start(game.layer->REQ_GetMailList(), game.layer);
        EXPECT_TRUE(game.RunUntil([&] { return game.layer->isSending(); }));
        EXPECT_TRUE(game.RunUntilIdle());
        return game.mailBox->m_MailList;
    }
};

TEST_F(RankingDayEnd, ADayRolloverMailsRankingRewardsOnce) {
    const int offset = service->context().settings.dayOffsetHours;
    ASSERT_EQ(offset, 9);
    const int32_t day = RankingDay::at(now.load(), offset);
    // Runs late in the local day: the first player is faster, the second scores more.
    now = static_cast<double>(RankingDay::startOf(day + 1, offset)) - 120;
    PlayRankingRuns("device-rank-fast", "31.25", "5000");
    PlayRankingRuns("device-rank-strong", "44.5", "987654321");

    // Before the day is over the job pays nothing.
    EXPECT_TRUE(RankingRewardJob::run(*storage, offset, now.load()).empty());

    now = static_cast<double>(RankingDay::startOf(day + 1, offset)) + 90;
    std::vector<RankingRewardDay> paid = RankingRewardJob::run(*storage, offset, now.load());
    ASSERT_EQ(paid.size(), 2u);
    for (const RankingRewardDay& board : paid) EXPECT_EQ(board.mailed, 2);
    EXPECT_TRUE(RankingRewardJob::run(*storage, offset, now.load() + 60).empty());

    struct Expected {
        const char* device;
        int timeAttackRank;
        int infinityRank;
    };
    for (const Expected& player :
         {Expected{"device-rank-fast", 1, 2}, Expected{"device-rank-strong", 2, 1}}) {
        SCOPED_TRACE(player.device);
        Game& game = StartGame(player.device);
        ASSERT_TRUE(game.ReachTitle());
        std::vector<MailBoxData> mails = FetchMails(game);
        ASSERT_EQ(mails.size(), 2u);
        EXPECT_FALSE(game.HasMessage());
        for (const MailBoxData& mail : mails) {
            const bool timeAttack = mail.m_MailType == "TimeAttackReward";
            EXPECT_TRUE(timeAttack || mail.m_MailType == "InfinityReward") << mail.m_MailType;
            const int rank = timeAttack ? player.timeAttackRank : player.infinityRank;
            EXPECT_EQ(mail.m_TempValue, rank);
            EXPECT_EQ(mail.m_Value, RankingRewardJob::rewardFor(rank));
            EXPECT_EQ(mail.m_To, game.user->m_ID);
        }
        EXPECT_NE(mails[0].m_MailType, mails[1].m_MailType);

        // Yesterday's list now shows the run; today's is empty.
        Answer yesterday = Send(game, "infinitydungeonranking_yesterday", {});
        EXPECT_EQ(yesterday.result, "1");
        EXPECT_EQ(yesterday.body.substr(0, yesterday.body.find('&')),
                  (player.timeAttackRank == 1 ? "31.250`1" : "44.500`2"));
        EXPECT_EQ(Send(game, "infinitydungeonranking", {}).body, "0`0&");
    }
}

}  // namespace
