// The game's server link against the real game server over HTTP: first login, the update prompt,
// save and restore, a replaced session, a banned account, a reported cheat, display names, an unknown
// command and the mail list.
#include <functional>

#include "game/core/GameServices.h"
#include "game/profile/CharInfoState.h"
#include "tests/e2e/E2eFixture.h"

namespace {

using e2e::Game;
using e2e::ServerLinkTest;

// The same identifier as StartGame's default, named here because the tests also look up the
// account by it.
constexpr const char* kDevice = "device-e2e-0001";

// Every login credits the reward points of the time away and restarts that count from the login
// time, so the character state's last pause time moves forward and its uncollected points may grow
// (by how much depends on how many frames the exchanges took); the rest must match.
void ExpectSameCharInfoBesidesTimeAway(const std::string& restoredText, const std::string& savedText) {
    // Both texts are parsed so that the two moving fields can be set aside. A text that does not
    // parse ends this helper, with the parser's error in the message.
    std::string error;
    std::optional<CharInfoState> restored = CharInfoState::Parse(restoredText, error);
    ASSERT_TRUE(restored.has_value()) << error;
    std::optional<CharInfoState> saved = CharInfoState::Parse(savedText, error);
    ASSERT_TRUE(saved.has_value()) << error;
    // Checked before the next lines make the fields equal. Points missing from the text count as
    // 0.
    EXPECT_GE(restored->rewardPoint.value_or(0), saved->rewardPoint.value_or(0));
    restored->rewardPoint = saved->rewardPoint;
    restored->lastPauseTime = saved->lastPauseTime = 0;
    // With those two fields levelled, writing both states again compares all the others at once.
    EXPECT_EQ(restored->Write(), saved->Write());
}

// Changes a bit of everything the state strings carry.
void PlayForAWhile(Game& game) {
    UserData& user = *game.user;
    // Beyond the 32-bit range, so a value cut to 32 bits on the way would not come back the same.
    user.m_Point = 123456789012LL;
    user.m_CurStageIndex = 7;
    user.CreateWeapon(0);
    user.CreateWeapon(1);
    user.m_WeaponDeckList.fill(1);
    GameTableManager& tables = *game.tables;
    // The size checks keep the helper usable with smaller tables; it then leaves items or pets as
    // they are.
    if (tables.m_ITM.size() > 2) tables.m_ITM[2]->m_CurCnt = 5;
    if (!tables.m_PET.empty()) {
        tables.m_PET[0]->m_CurRank = 2;
        tables.m_PET[0]->m_HaveCardCnt = 3;
    }
}

TEST_F(ServerLinkTest, AFirstLoginCreatesTheAccountFillsTheProfileAndOpensTheTitle) {
    Game& game = StartGame(kDevice);
    // StartGame builds the game but steps no frame, so the room state has not moved yet.
    EXPECT_EQ(game.lobby->GetState(), GAMEROOMSTATE::NONE);
    ASSERT_TRUE(game.ReachTitle()) << "room state " << RoomStateName(game.lobby->GetState());

    std::optional<Account> account = AccountOf(kDevice);
    ASSERT_TRUE(account.has_value());
    // The device identifier serves as the login identity, while the user ID checked below is a
    // different one that comes from the server.
    EXPECT_EQ(game.user->m_GoogleID, kDevice);
    EXPECT_EQ(game.user->m_ID, account->userId);
    EXPECT_EQ(game.user->m_NickName, account->nickname);
    EXPECT_EQ(game.user->m_SecurityCode, account->securityCode);
    EXPECT_EQ(game.user->iLoginKey, account->loginKey);
    EXPECT_EQ(game.user->m_RecomCode, account->friendCode);
    EXPECT_NE(game.user->m_ID, kDevice);
    // Without a signed-in game-services account, the nickname is generated from the device
    // identifier.
    EXPECT_EQ(account->nickname, LobbyManager::GeneratedNickName(kDevice));
    // The server clock stands still at a fixed time; the 5 seconds leave room for game time that
    // passes while frames are stepped.
    EXPECT_NEAR(Main::m_ServerTime, now.load(), 5.0);
    // 2025-12-23 07:45 in the day zone (UTC+9) is a Tuesday: week 2921 since the week of 1970-01-01,
    // ending Monday 2025-12-29 00:00 UTC+9.
    EXPECT_EQ(game.user->m_iWeek, 2921);
    // 1766934000 + 32400 for UTC+9 is 1766966400, exactly 20451 days of 86400 seconds, so the week
    // ends on a local midnight.
    EXPECT_EQ(game.user->m_iWeekEndTime, 1766934000);
    EXPECT_FALSE(Main::m_MustUpdate);
    EXPECT_FALSE(game.HasMessage()) << game.Messages()[0].exp;
}

// Everything at the far end of its range: the largest numbers, the last table slots, fractional
// server times and an inventory of hundreds of weapons.
void PlayForAVeryLongTime(Game& game) {
    UserData& user = *game.user;
    GameTableManager& tables = *game.tables;
    // Just below the signed 64-bit maximum of about 9.22e18.
    user.m_Point = 9000000000000000000LL;
    // Above the signed 32-bit maximum of 2147483647.
    user.m_HaveJewel = 4000000000LL;
    user.m_CurExp = 123456789012345LL;
    user.m_CurStageIndex = 2147483647;
    // The cast comes before the subtraction, so an empty table would give -1 and not a huge
    // unsigned number.
    user.m_SelectedPetIndex = static_cast<int32_t>(tables.m_PET.size()) - 1;
    user.m_SelectedWeaponDeckIndex = UserData::kDeckCount - 1;
    user.m_SelectedLanguageIndex = 5;
    // The fractions .125 and .5 are exact in binary, so a difference after the round trip is not
    // mere rounding of the literal.
    user.m_LastGetAdsTime = 1766443000.125;
    user.m_LastGetBPTime = 1766443100.5;
    // i % 3 cycles through the last three weapon table slots, so the table needs at least three
    // entries. Adding i to the experience makes each of the 600 weapons different, so a lost or
    // swapped one shows; the upgrades run from 0 to 19.
    for (int i = 0; i < 600; ++i) {
        WeaponData& weapon = user.CreateWeapon(static_cast<int32_t>(tables.m_WPT.size()) - 1 - i % 3);
        weapon.m_iCurExp = 100000000000LL + i;
        weapon.m_iCurUpGrade = i % 20;
    }
    // Each slot gets its own number, counted from 1, so slots that change places are noticed.
    for (size_t i = 0; i < user.m_WeaponDeckList.size(); ++i)
        user.m_WeaponDeckList[i] = static_cast<int32_t>(i + 1);
    for (auto& item : tables.m_ITM) item->m_CurCnt = 2147483647;
    for (auto& pet : tables.m_PET) {
        pet->m_CurRank = 4;
        pet->m_HaveCardCnt = 999999;
    }
}

TEST_F(ServerLinkTest, ANewerLowestVersionOpensTheTitleAndAsksForAnUpdate) {
    // Set before the game starts, so that it is in place when the game logs in.
    service->context().settings.minVersion = "2.3";
    Game& game = StartGame(kDevice);
    // The title still opens: the update is asked for in a box and does not hold up the login.
    ASSERT_TRUE(game.ReachTitle());
    EXPECT_TRUE(Main::m_MustUpdate);
    std::vector<YesNoWindowElement> shown = game.Messages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].WindowType, GameMessageType::UpdateApp);
}

TEST_F(ServerLinkTest, ASavedProfileComesBackToAFreshGameOnTheSameDevice) {
    const struct {
        const char* name;
        std::function<void(Game&)> play;
    } cases[] = {
        {"untouched", [](Game&) {}},
        {"played", PlayForAWhile},
        {"played for a very long time", PlayForAVeryLongTime},
    };
    int device = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A device of its own gives each case a fresh account, so no case sees the profile saved
        // by another.
        const std::string deviceId = "device-save-" + std::to_string(++device);
        Game& first = StartGame(deviceId);
        ASSERT_TRUE(first.ReachTitle());
        c.play(first);
        // Taken right before SaveData with no frame in between, so it describes the state that is
        // being saved.
        const ProfileSaveState saved = first.user->CreateSaveState();
        first.user->SaveData();
        // First wait for the transfer to begin, then for it to end; idle alone could already be
        // true before the save has started.
        ASSERT_TRUE(first.RunUntil([&] { return first.layer->isSending(); }));
        ASSERT_TRUE(first.RunUntilIdle());
        EXPECT_FALSE(first.HasMessage()) << first.Messages()[0].exp;
        std::optional<Account> account = AccountOf(deviceId);
        ASSERT_TRUE(account.has_value());
        // Looks in storage as well, so a failure can be told apart: the save never arrived, or the
        // login did not bring it back.
        ASSERT_TRUE(SavedProfile(*account).has_value()) << "the save did not reach the server";
        // Copied now because the next StartGame destroys this game and its user data.
        const std::string firstId = first.user->m_ID;

        Game& second = StartGame(deviceId);
        ASSERT_TRUE(second.ReachTitle());
        EXPECT_EQ(second.user->m_ID, firstId);
        const ProfileSaveState restored = second.user->CreateSaveState();
        // Must stop on a difference, since the loop uses one index for both lists.
        ASSERT_EQ(restored.size(), saved.size());
        for (size_t i = 0; i < saved.size(); ++i) {
            EXPECT_EQ(restored[i].first, saved[i].first);
            // The one state that a login changes by itself, so it gets the looser comparison; the
            // others must match character for character.
            if (saved[i].first == "MyCharInfoState") {
                ExpectSameCharInfoBesidesTimeAway(restored[i].second, saved[i].second);
            } else {
                EXPECT_EQ(restored[i].second, saved[i].second) << saved[i].first;
            }
        }
    }
}

TEST_F(ServerLinkTest, ALoginElsewhereTurnsTheFirstSessionsNextSaveIntoTheSecondLoginBox) {
    Game& game = StartGame(kDevice);
    ASSERT_TRUE(game.ReachTitle());
    PlayForAWhile(game);
    // The same identity logs in on another device: a fresh login key replaces this session's.
    std::string reply = CallServer({{"select", "login"},
                                    {"GoogleID", kDevice},
                                    {"GoogleUserNickName", ""},
                                    {"UserNickName", ""},
                                    {"UserIDLoginKey", ""},
                                    {"LoginKey", "-1"}});
    // rfind with position 0 matches only at the start. The reply opens with the command and result
    // 1; CallServer's own failure texts do not, and they are printed here.
    ASSERT_EQ(reply.rfind("login?1&", 0), 0u) << reply;

    game.user->SaveData();
    // Waits for the box and not for idle, since the box is the outcome under test.
    ASSERT_TRUE(game.RunUntil([&] { return game.HasMessage(); }));
    std::vector<YesNoWindowElement> shown = game.Messages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].WindowType, GameMessageType::ExitApp);
    EXPECT_EQ(shown[0].exp, PHPServerLayer::kDoubleLoginText);
    std::optional<Account> account = AccountOf(kDevice);
    ASSERT_TRUE(account.has_value());
    // This account has not saved before, so any profile found here could only come from the
    // refused save.
    EXPECT_FALSE(SavedProfile(*account).has_value()) << "a replaced session's save was stored";

    // The box has only OK, and OK quits the app.
    ASSERT_TRUE(game.RunUntil([&] { return game.messages->isShow; }));
    // HasMessage also counts queued boxes, so the wait above makes sure that this one is showing
    // before it is clicked.
    game.messages->ClickYes();
    EXPECT_TRUE(game.eng.quitRequested());
}

TEST_F(ServerLinkTest, ABannedAccountStaysAtTheLoginStepWithTheBanReason) {
    Game& first = StartGame(kDevice);
    ASSERT_TRUE(first.ReachTitle());
    std::optional<Account> account = AccountOf(kDevice);
    ASSERT_TRUE(account.has_value());
    // The ban is written straight to storage while the session is open, so the server has to
    // notice it at the next request and not just at login.
    storage->transact([&](StorageTransaction& tx) { tx.setBan(account->rowId, true, "trading accounts"); });

    // The session already open is refused at its next request with the same message.
    first.user->SaveData();
    ASSERT_TRUE(first.RunUntil([&] { return first.HasMessage(); }));
    ASSERT_EQ(first.Messages().size(), 1u);
    EXPECT_EQ(first.Messages()[0].exp, std::string(PHPServerLayer::kBanUserText) + "trading accounts");
    EXPECT_FALSE(SavedProfile(*account).has_value());

    Game& game = StartGame(kDevice);
    ASSERT_TRUE(game.RunUntil([&] { return game.HasMessage(); }));
    // Ten more frames give the game a chance to move on or open a second box; the checks below
    // show that it does neither.
    game.RunFrames(10);
    EXPECT_EQ(game.lobby->GetState(), GAMEROOMSTATE::LOGIN);
    EXPECT_FALSE(game.user->m_isLoginEnd);
    // The refused login must leave the profile without the account's ID.
    EXPECT_EQ(game.user->m_ID, "");
    std::vector<YesNoWindowElement> shown = game.Messages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].WindowType, GameMessageType::ExitApp);
    EXPECT_EQ(shown[0].exp, std::string(PHPServerLayer::kBanUserText) + "trading accounts");
}

TEST_F(ServerLinkTest, AReportedCheatQuitsTheGameAndKeepsTheNextLoginOut) {
    Game& first = StartGame(kDevice);
    ASSERT_TRUE(first.ReachTitle());
    first.eng.routines().start(first.layer->REQ_ReportHack("speed"), first.layer);
    // Here the game quits by itself; unlike a ban or a second login, no box comes first.
    ASSERT_TRUE(first.RunUntil([&] { return first.eng.quitRequested(); }));
    EXPECT_FALSE(first.HasMessage()) << first.Messages()[0].exp;
    std::optional<Account> account = AccountOf(kDevice);
    ASSERT_TRUE(account.has_value());
    // The ban is stored as a point in time on the server's clock, so it runs out without anyone
    // lifting it.
    EXPECT_GT(account->hackBanUntil, now.load());

    Game& game = StartGame(kDevice);
    ASSERT_TRUE(game.RunUntil([&] { return game.HasMessage(); }));
    game.RunFrames(10);
    EXPECT_EQ(game.lobby->GetState(), GAMEROOMSTATE::LOGIN);
    std::vector<YesNoWindowElement> shown = game.Messages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].WindowType, GameMessageType::ExitApp);
    EXPECT_EQ(shown[0].exp, PHPServerLayer::kHackDetectedText);

    // A day later the account may play again.
    now = now.load() + 86400 + 1;
    // The service reads the time through a function that loads now, so the running server already
    // sees the new day. The extra second puts the time past a ban of exactly one day.
    Game& later = StartGame(kDevice);
    EXPECT_TRUE(later.ReachTitle());
}

// A game-services account that is signed in from the start.
class SignedIn : public GameServices {
  public:
    SignedIn(std::string id, std::string name) : id_(std::move(id)), name_(std::move(name)) {}
    void Activate() override {}
    bool IsSignedIn() const override { return true; }
    // Calls back at once with success, so the login does not have to wait for a sign-in.
    void SignIn(SignInCallback done) override { done(true); }
    std::string PlayerId() const override { return id_; }
    std::string PlayerDisplayName() const override { return name_; }

  private:
    std::string id_, name_;
};

TEST_F(ServerLinkTest, AnySignedInDisplayNameLogsInAndTheStoredNicknameComesBackClean) {
    const std::string longName = "아주아주아주아주아주아주아주아주아주아주긴이름입니다";  // 75 bytes
    // Replies use '&' and '`' as separators, so a nickname loses both: "Tom & Jerry" keeps its two
    // spaces and becomes "Tom  Jerry". A Hangul syllable takes 3 bytes in UTF-8, so the long name
    // is cut after 21 of them: 21 * 3 = 63, as a 22nd would need 66.
    const struct {
        std::string name;
        std::string nickname;  // as the server keeps it
    } cases[] = {
        {"홍길동 ✨😀", "홍길동 ✨😀"},
        {"say \"hi\" \\ /", "say \"hi\" \\ /"},  // JSON escapes both ways
        {"tab\there", ""},                       // a control character: the name is not kept
        {"Tom & Jerry", "Tom  Jerry"},
        {"back`tick", "backtick"},
        {longName, longName.substr(0, 63)},  // cut at a character boundary within 64 bytes
    };
    int player = 0;
    for (const auto& c : cases) {
        const std::string identity = "g-player-" + std::to_string(++player);
        // The first run creates the account and the second finds it, and both must show the same
        // nickname.
        for (int run = 0; run < 2; ++run) {
            Game& game = StartGame(kDevice);
            // Must come before ReachTitle, which steps the first frames and with them the login.
            game.lobby->SetGameServices(std::make_unique<SignedIn>(identity, c.name));
            ASSERT_TRUE(game.ReachTitle())
                << c.name << " run " << run << ": " << (game.HasMessage() ? game.Messages()[0].exp : "");
            // The player ID takes the place of the device identifier, which is the same in every
            // run here.
            EXPECT_EQ(game.user->m_GoogleID, identity);
            EXPECT_EQ(game.user->m_NickName, c.nickname) << c.name;
        }
        std::optional<Account> account = AccountOf(identity);
        ASSERT_TRUE(account.has_value()) << c.name;
        // The nickname that the game shows has to be the stored one, not the raw display name.
        EXPECT_EQ(account->nickname, c.nickname);
    }
}

TEST_F(ServerLinkTest, ACommandTheServerDoesNotKnowShowsTheServersTextAsItStands) {
    Game& game = StartGame(kDevice);
    ASSERT_TRUE(game.ReachTitle());
    game.eng.routines().start(game.layer->SendRequest("dropdatabase", [] { return RequestFields{}; }),
                              game.layer);
    ASSERT_TRUE(game.RunUntil([&] { return game.HasMessage(); }));
    std::vector<YesNoWindowElement> shown = game.Messages();
    ASSERT_EQ(shown.size(), 1u);
    // An ordinary message and not ExitApp: the refusal does not end the game.
    EXPECT_EQ(shown[0].WindowType, GameMessageType::NorMessage);
    EXPECT_EQ(shown[0].exp, "unknown command");
}

TEST_F(ServerLinkTest, TheMailListArrivesFieldForField) {
    Game& game = StartGame(kDevice);
    ASSERT_TRUE(game.ReachTitle());
    std::optional<Account> account = AccountOf(kDevice);
    ASSERT_TRUE(account.has_value());
    // The leading 0 is not the final index; addMail returns that. The second mail takes the edges:
    // a negative value, the 32-bit maximum and an empty message, which must not shift the fields
    // around it.
    const Mail sent[] = {
        {0, "운영자", game.user->m_NickName, "2026-12-22 10:00", "0", 3, 500, "이벤트 보상입니다 🎁"},
        {0, "GM", game.user->m_NickName, "2026-12-22 11:00", "2", -1, 2147483647, ""},
    };
    std::vector<int32_t> indexes;
    // Both mails are added in one transaction, after the login, so the game has to ask for the
    // list to get them.
    storage->transact([&](StorageTransaction& tx) {
        for (const Mail& mail : sent) indexes.push_back(tx.addMail(account->rowId, mail));
    });

    game.eng.routines().start(game.layer->REQ_GetMailList(), game.layer);
    ASSERT_TRUE(game.RunUntil([&] { return game.layer->isSending(); }));
    ASSERT_TRUE(game.RunUntilIdle());
    EXPECT_FALSE(game.HasMessage());
    const std::vector<MailBoxData>& got = game.mailBox->m_MailList;
    // Has to hold before the loop, which uses the list's size to index the two mails sent.
    ASSERT_EQ(got.size(), 2u);
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].m_From, sent[i].from);
        EXPECT_EQ(got[i].m_To, sent[i].to);
        EXPECT_EQ(got[i].m_SendTime, sent[i].sendTime);
        EXPECT_EQ(got[i].m_MailType, sent[i].mailType);
        EXPECT_EQ(got[i].m_TempValue, sent[i].tempValue);
        EXPECT_EQ(got[i].m_Value, sent[i].value);
        // Compared with the index that storage handed out, and at the same position, so the list
        // must also keep the order of sending.
        EXPECT_EQ(got[i].m_UniqueIndex, indexes[i]);
        EXPECT_EQ(got[i].m_Message, sent[i].message);
    }
}

}  // namespace
