// Two players on one game server, each with a data folder of their own: the first player's game
// runs the embedded server, the second player's game reaches it as a remote server. The server's
// clock is the test's. Both run both ranking dungeons late in a ranking day and see each other in
// today's lists in the right order; the second recommends the first and changes the nickname; the
// day rolls over, and each finds their two rank reward mails and the friend reward exactly once,
// takes them, sees yesterday's lists (with the new nickname) and finds all of it after a relogin.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <thread>

#include "app/server/GameServerLink.h"
#include "app/server/ServerSetting.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "game/battle/MyCharManager.h"
#include "game/battle/MyStat.h"
#include "game/battle/SpecialBossGameOverWindow.h"
#include "game/battle/StageManager.h"
#include "game/battle/StageWindow.h"
#include "game/core/ErrorList.h"
#include "game/core/LoginWindow.h"
#include "game/core/MessageBoxManager.h"
#include "game/core/OptionWindow.h"
#include "game/lobby/CreateNickNameWindow.h"
#include "game/lobby/EventWindow.h"
#include "game/lobby/FriendCodeWindow.h"
#include "game/lobby/InfinityDungeon2RankingWindow.h"
#include "game/lobby/InfinityDungeonRankingWindow.h"
#include "game/lobby/LobbyWindow.h"
#include "game/lobby/MailBoxWindow.h"
#include "game/lobby/MainMenuWindow.h"
#include "game/lobby/RankingRules.h"
#include "game/lobby/SendMessageWindow.h"
#include "game/tables/GameTableManager.h"
#include "game/tables/ItemTable.h"
#include "game/tables/LevelTable.h"
#include "server/core/RankingDay.h"
#include "tests/app/AppTestSupport.h"

namespace {

constexpr double kFrame = 1.0 / 30;
constexpr int kDayOffsetHours = 9;  // the server's default ranking day: UTC+9

// One player's session: the whole scene on its own data folder, talking to `server`.
class Session {
  public:
    Session(const std::string& folder, const PHPServerSettings& server) : run_(folder, server) {}
    ~Session() { ExchangePacing::PauseAndFinish(run_.eng); }

    void Run(double seconds) {
        ExchangePacing::RunGameTime(run_.eng, *run_.clock, run_.eng.time().time + seconds);
    }
    // Frames until done() holds, for at most `seconds` of game time.
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        const double end = run_.eng.time().time + seconds;
        while (run_.eng.time().time < end) {
            if (done()) return true;
            Run(kFrame);
        }
        return done();
    }
    // A player's tap on the named object below `scope`, through the pointer path.
    void Tap(engine::GameObject& scope, const std::string& name) {
        engine::GameObject* target = scope.find(name);
        ASSERT_NE(target, nullptr) << name;
        const engine::Vec3 at = target->worldPosition();
        run_.eng.input().queueTap(run_.eng.screen().canvasToScreen({at.x, at.y}));
        Run(0.1);
    }
    void Type(engine::InputField& field, const std::string& text) {
        Tap(field.gameObject(), field.gameObject().name());  // the field itself
        run_.eng.input().queueText(text);
        Run(0.1);
    }
    // Logs in, marks every first-visit hint as seen (they are not what this test is about) and
    // presses the title's start button.
    void EnterLobby() {
        ASSERT_TRUE(run_.ReachTitle());
        for (const auto& row : Main::m_GameTableManager->m_STT) row->m_isSaw = 1;
        Run(1);
        Tap(run_.eng.scene().root(), "StartBtn");
        ASSERT_TRUE(RunUntil([] { return InLobby(); }, 5));
        Run(1);
        // The announcement of the run's first lobby entry, closed as a player closes it.
        ASSERT_TRUE(Main::m_EventWindow->m_isVisible);
        Tap(Main::m_EventWindow->gameObject(), "CloseBtn");
        EXPECT_FALSE(Main::m_EventWindow->m_isVisible);
    }
    // A character strong enough to fell a ranking boss with one blow.
    void MakeStrong() {
        const auto& levels = Main::m_GameTableManager->m_LVT;
        Main::m_UserData->m_CurExp = int64_t{levels.back()->m_iMinExp};
        Main::m_MyStat->ResetStat();
        Main::m_MyStat->ResetHP();
    }
    static bool InLobby() {
        return Main::m_LobbyWindow && Main::m_LobbyWindow->m_isVisible &&
               Main::m_StageManager->GetState() == STAGESTATE::NONE;
    }
    static bool Fighting() { return Main::m_StageManager->GetState() == STAGESTATE::PLAYING; }
    void TapField() {
        run_.eng.input().queueTap(run_.eng.screen().canvasToScreen({0, -50}));
        Run(0.2);
    }
    void DismissMessages() {
        while (Main::m_MessageBoxManager->isShow) {
            Main::m_MessageBoxManager->ClickYes();
            Run(0.5);
        }
    }
    engine::GameObject& Root() { return run_.eng.scene().root(); }

  private:
    apptest::SceneRun run_;
};

struct PlayerRuns {
    double waitBeforeBlow;  // seconds of the time attack before the one blow
    int bossesFelled;       // infinity dungeon bosses before the character falls
};

// Both ranking dungeons from the lobby's entries and the windows' start buttons. Returns the
// player's own rank and value of each run as the end-of-run replies gave them.
struct RunResult {
    float clearTime = 0;
    int64_t points = 0;
};

RunResult PlayBothDungeons(Session& s, const PlayerRuns& how) {
    RunResult result;
    s.MakeStrong();
    InfinityDungeonRankingWindow& timeAttack = *Main::m_InfinityDungeonRankingWindow;
    s.Tap(s.Root(), "Boss2StageBtn");
    EXPECT_TRUE(timeAttack.m_isVisible) << "the time attack window opens at this level";
    s.Run(0.5);
    s.Tap(timeAttack.gameObject(), "StartBtn");
    EXPECT_TRUE(s.RunUntil(Session::Fighting, 15)) << "the time attack starts";
    s.Run(how.waitBeforeBlow);
    EXPECT_TRUE(s.RunUntil(
        [&] {
            if (Session::Fighting()) s.TapField();
            return timeAttack.m_isVisible;
        },
        15))
        << "a won run opens its ranking window with the report's reply";
    result.clearTime = timeAttack.m_iMyClearTime;
    s.Run(1);
    timeAttack.CloseWindow();
    s.Run(0.5);
    s.Tap(s.Root(), "LobbyBtn");
    EXPECT_TRUE(s.RunUntil(Session::InLobby, 10));
    s.Run(0.5);

    InfinityDungeon2RankingWindow& infinity = *Main::m_InfinityDungeon2RankingWindow;
    s.Tap(s.Root(), "Boss3StageBtn");
    EXPECT_TRUE(infinity.m_isVisible);
    s.Run(0.5);
    s.Tap(infinity.gameObject(), "StartBtn");
    EXPECT_TRUE(s.RunUntil(Session::Fighting, 15));
    EXPECT_TRUE(s.RunUntil(
        [&] {
            // Each boss felled moves the chain on by one.
            const int felled =
                Main::m_UserData->m_SpawnRankingBoss2Index - StageManager::kRankingBoss2FirstIndex;
            if (Session::Fighting() && felled < how.bossesFelled) s.TapField();
            // The chain has no last boss: the run ends when a boss fells the character.
            if (Session::Fighting() && felled >= how.bossesFelled) Main::m_MyCharManager->AddDamage(1e12f);
            return Main::m_SpecialBossGameOverWindow->m_isVisible;
        },
        60));
    s.Run(1);
    result.points = infinity.m_iMyPoint;
    Main::m_SpecialBossGameOverWindow->ClickEnd();
    EXPECT_TRUE(s.RunUntil(Session::InLobby, 10));
    s.Run(0.5);
    return result;
}

class SocialPlayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Main::ClearSlots();
        engine::Log::resetCounts();
        const int32_t day = RankingDay::at(1766443552.0, kDayOffsetHours);
        serverNow = static_cast<double>(RankingDay::startOf(day + 1, kDayOffsetHours)) - 1800;
        OpenServer();
    }
    void TearDown() override { Main::ClearSlots(); }

    // The first player's embedded server on the test's clock (again after a restart).
    void OpenServer() {
        server.reset();
        std::string error;
        server = GameServerLink::open({}, first.path(), PB_TEST_DATA_DIR, error,
                                      [this] { return serverNow.load(); });
        ASSERT_NE(server, nullptr) << error;
    }
    // The second player's game reaches the first one's server as a remote server.
    std::unique_ptr<GameServerLink> RemoteLink() {
        EmbeddedServer* embedded = server->embedded();
        ServerSetting remote{embedded->url(), EmbeddedServer::payloadKeyPath(embedded->folder())};
        std::string error;
        auto link = GameServerLink::open(remote, second.path(), PB_TEST_DATA_DIR, error);
        EXPECT_NE(link, nullptr) << error;
        return link;
    }

    std::atomic<double> serverNow{0};
    apptest::TempFolder first, second;
    std::unique_ptr<GameServerLink> server;
};

std::vector<std::string> Names(const std::vector<SimpleRankingData>& rows) {
    std::vector<std::string> names;
    for (const auto& row : rows) names.push_back(row.m_UserNickName);
    return names;
}
std::vector<std::string> Names(const std::vector<SimpleRankingData2>& rows) {
    std::vector<std::string> names;
    for (const auto& row : rows) names.push_back(row.m_UserNickName);
    return names;
}

TEST_F(SocialPlayTest, TwoPlayersRankTheirRunsAndFindTheirRewardsAfterTheDayRollsOver) {
    std::string firstName, firstCode;
    RunResult firstRuns, secondRuns;
    {
        Session a(first.path(), server->layerSettings());
        a.EnterLobby();
        firstName = Main::m_UserData->m_NickName;
        firstCode = std::to_string(Main::m_UserData->m_RecomCode);
        firstRuns = PlayBothDungeons(a, {1.0, 1});
        EXPECT_EQ(Names(Main::m_InfinityDungeonRankingWindow->m_RankingList),
                  std::vector<std::string>{firstName});
    }
    const std::string secondName = "검은고양이";
    {
        auto link = RemoteLink();
        ASSERT_NE(link, nullptr);
        Session b(second.path(), link->layerSettings());
        b.EnterLobby();
        const std::string oldName = Main::m_UserData->m_NickName;
        secondRuns = PlayBothDungeons(b, {2.0, 2});
        ASSERT_LT(firstRuns.clearTime, secondRuns.clearTime);
        ASSERT_GT(secondRuns.points, firstRuns.points);

        // Today's lists, as the second player opens them: the first player's faster time on top, the
        // second player's higher score on top.
        b.Tap(b.Root(), "Boss2StageBtn");
        b.Run(1);
        EXPECT_EQ(Names(Main::m_InfinityDungeonRankingWindow->m_RankingList),
                  (std::vector<std::string>{firstName, oldName}));
        Main::m_InfinityDungeonRankingWindow->CloseWindow();
        b.Run(0.5);
        b.Tap(b.Root(), "Boss3StageBtn");
        b.Run(1);
        EXPECT_EQ(Names(Main::m_InfinityDungeon2RankingWindow->m_RankingList),
                  (std::vector<std::string>{oldName, firstName}));
        EXPECT_EQ(Main::m_InfinityDungeon2RankingWindow->m_iMyRanking, 1);
        Main::m_InfinityDungeon2RankingWindow->CloseWindow();
        b.Run(0.5);

        // The friend code's owner is paid only for a recommender who has played: five normal stages
        // cleared, saved before the code is sent.
        Main::m_UserData->m_MaxClearStageIndex = 5;
        Main::m_UserData->SaveData();
        b.Run(1);

        // The friend code of the first player, then the nickname, through the options.
        b.Tap(b.Root(), "MenuBtn");
        b.Run(0.5);
        OptionWindow& options = *Main::m_OptionWindow;
        b.Tap(options.gameObject(), "FriendCodeBtn");
        FriendCodeWindow& friendCode = *Main::m_FriendCodeWindow;
        ASSERT_TRUE(friendCode.m_isVisible);
        b.Type(*friendCode.m_MessageInputLabel, firstCode);
        b.Tap(friendCode.gameObject(), "SendBtn");
        EXPECT_TRUE(b.RunUntil([&] { return !friendCode.m_isVisible; }, 5))
            << "an accepted code closes the window";
        b.DismissMessages();
        friendCode.OpenWindow();
        friendCode.ClickSendMessage();  // the same code again: each player recommends once
        b.Run(1);
        EXPECT_TRUE(friendCode.m_isVisible);
        EXPECT_EQ(Main::m_MessageBoxManager->m_CurWindowInfo.exp, ErrorList::GetErrorText(150));
        b.DismissMessages();
        friendCode.CloseWindow();
        b.Tap(options.gameObject(), "NickNameBtn");
        CreateNickNameWindow& nickName = *Main::m_CreateNickNameWindow;
        ASSERT_TRUE(nickName.m_isVisible);
        b.Type(*nickName.m_MessageInputLabel, secondName);
        b.Tap(nickName.gameObject(), "SendBtn");
        EXPECT_TRUE(b.RunUntil([&] { return !nickName.m_isVisible; }, 5));
        EXPECT_EQ(Main::m_UserData->m_NickName, secondName);
    }

    // The day is over: the server's reward job pays at its next start.
    serverNow = static_cast<double>(RankingDay::startOf(RankingDay::at(serverNow.load(), kDayOffsetHours) + 1,
                                                        kDayOffsetHours)) +
                90;
    OpenServer();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));

    struct Expected {
        apptest::TempFolder* folder;
        int timeAttackRank, infinityRank;
    };
    for (const Expected& player : {Expected{&first, 1, 2}, Expected{&second, 2, 1}}) {
        SCOPED_TRACE(player.folder == &first ? "first player" : "second player");
        std::unique_ptr<GameServerLink> link = player.folder == &first ? nullptr : RemoteLink();
        const PHPServerSettings settings = link ? link->layerSettings() : server->layerSettings();
        int64_t jewels = 0;
        int32_t weaponCards = 0, petCards = 0;
        {
            Session s(player.folder->path(), settings);
            s.EnterLobby();
            MailBoxWindow& box = *Main::m_MailBoxWindow;
            s.Tap(s.Root(), "MailBtn");
            ASSERT_TRUE(box.m_isVisible);
            s.Run(1);
            std::map<std::string, std::vector<int>> kinds;
            for (const MailBoxData& mail : box.m_MailList) kinds[mail.m_MailType].push_back(mail.m_TempValue);
            EXPECT_EQ(kinds["TimeAttackReward"], std::vector<int>{player.timeAttackRank});
            EXPECT_EQ(kinds["InfinityReward"], std::vector<int>{player.infinityRank});
            EXPECT_EQ(kinds["RecomFriend"].size(), 1u) << "the friend code pays both players once";
            EXPECT_EQ(box.m_MailList.size(), 3u);
            EXPECT_EQ(Main::m_LobbyWindow->m_LobbyNoticeCntLabel->text(), "3");
            jewels = Main::m_UserData->m_HaveJewel;
            weaponCards = Main::m_GameTableManager->Find_ITM_Table(7)->m_CurCnt;
            petCards = Main::m_GameTableManager->Find_ITM_Table(0)->m_CurCnt;
            s.Tap(box.gameObject(), "AllGetBtn");
            EXPECT_TRUE(s.RunUntil([&] { return box.m_MailList.empty(); }, 5));
            jewels += 100;
            weaponCards += RankingRules::RewardCount(player.timeAttackRank);
            petCards += RankingRules::RewardCount(player.infinityRank);
            EXPECT_EQ(Main::m_UserData->m_HaveJewel, jewels);
            EXPECT_EQ(Main::m_GameTableManager->Find_ITM_Table(7)->m_CurCnt, weaponCards);
            EXPECT_EQ(Main::m_GameTableManager->Find_ITM_Table(0)->m_CurCnt, petCards);
            box.CloseWindow();
            s.Run(0.5);

            // Yesterday's list, with the second player under the new nickname.
            s.MakeStrong();
            s.Tap(s.Root(), "Boss2StageBtn");
            s.Run(0.5);
            s.Tap(Main::m_InfinityDungeonRankingWindow->gameObject(), "YesterdayBtn");
            s.Run(1);
            EXPECT_EQ(Names(Main::m_InfinityDungeonRankingWindow->m_RankingList),
                      (std::vector<std::string>{firstName, secondName}));
        }
        // A relogin finds the rewards kept and no mail left.
        Session again(player.folder->path(), settings);
        again.EnterLobby();
        again.Run(1);
        EXPECT_EQ(Main::m_UserData->m_HaveJewel, jewels);
        EXPECT_EQ(Main::m_GameTableManager->Find_ITM_Table(7)->m_CurCnt, weaponCards);
        EXPECT_TRUE(Main::m_MailBoxWindow->m_MailList.empty());
        if (player.folder == &second) {
            EXPECT_EQ(Main::m_UserData->m_NickName, secondName);
        }
    }
    EXPECT_EQ(engine::Log::errorCount(), 0) << engine::Log::lastMessage();
}

}  // namespace

namespace {

// What players type, in every script of the game's languages, with emoji, the reply's separators and
// beyond the server's length: each reaches the server as typed (up to the field's cap, the server's
// limit) and the window ends as the server decided, the replies read whole.
TEST_F(SocialPlayTest, NicknamesAndMessagesInEveryScriptReachTheServerAndComeBackAsItDecided) {
    Session s(first.path(), server->layerSettings());
    s.EnterLobby();
    s.Tap(s.Root(), "MenuBtn");
    s.Run(0.5);
    struct Case {
        std::string typed;
        bool accepted;
        std::string nickname;  // the profile's nickname afterwards
    };
    const Case nicknames[] = {
        {"하늘검객", true, "하늘검객"},
        {"さくら🌸", true, "さくら🌸"},
        {"小龍俠", true, "小龍俠"},
        {"[FF0000]Zoë", true, "[FF0000]Zoë"},
        {"Rowan&Co", false, "[FF0000]Zoë"},
        {"tick`tock", false, "[FF0000]Zoë"},
        {"星辰大海星辰大海星辰大海星辰", true, "星辰大海星辰大海星辰大海"},  // the field takes 12
    };
    CreateNickNameWindow& nickName = *Main::m_CreateNickNameWindow;
    for (const Case& c : nicknames) {
        SCOPED_TRACE(c.typed);
        s.Tap(Main::m_OptionWindow->gameObject(), "NickNameBtn");
        ASSERT_TRUE(nickName.m_isVisible);
        nickName.m_MessageInputLabel->setText("");
        s.Type(*nickName.m_MessageInputLabel, c.typed);
        s.Tap(nickName.gameObject(), "SendBtn");
        s.RunUntil([&] { return !nickName.m_isVisible || Main::m_MessageBoxManager->isShow; }, 5);
        EXPECT_EQ(!nickName.m_isVisible, c.accepted);
        EXPECT_EQ(Main::m_UserData->m_NickName, c.nickname);
        if (!c.accepted) {
            EXPECT_FALSE(Main::m_MessageBoxManager->m_CurWindowInfo.exp.empty()) << "the server says why";
            EXPECT_EQ(nickName.m_Frame.Text(), c.typed) << "a refusal keeps what was typed";
            s.DismissMessages();
            nickName.CloseWindow();
        }
        s.Run(0.3);
    }

    SendMessageWindow& message = *Main::m_SendMessageWindow;
    const Case messages[] = {
        {"보스 스테이지 3에서 멈췄어요 😀 ¿qué tal? 日本語 中文", true, ""},
        {std::string(600, 'a'), true, ""},  // the field takes the server's 500
        {"a & b", false, ""},
        {"back`tick", false, ""},
    };
    for (const Case& c : messages) {
        SCOPED_TRACE(c.typed.substr(0, 24));
        s.Tap(Main::m_OptionWindow->gameObject(), "EmailBtn");
        ASSERT_TRUE(message.m_isVisible);
        message.m_MessageInputLabel->setText("");
        s.Type(*message.m_MessageInputLabel, c.typed);
        s.Tap(message.gameObject(), "SendBtn");
        s.RunUntil([&] { return !message.m_isVisible || Main::m_MessageBoxManager->isShow; }, 5);
        EXPECT_EQ(!message.m_isVisible, c.accepted);
        if (!c.accepted) {
            EXPECT_FALSE(Main::m_MessageBoxManager->m_CurWindowInfo.exp.empty());
            s.DismissMessages();
            message.CloseWindow();
        }
        s.Run(0.3);
    }
    EXPECT_EQ(engine::Log::errorCount(), 0) << engine::Log::lastMessage();
}

}  // namespace
