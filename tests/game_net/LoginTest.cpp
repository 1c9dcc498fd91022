// The login exchange from the room state LOGIN: the reply fills the profile, sets the server clock
// and opens the title; a reply the profile refuses changes nothing.
#include <gtest/gtest.h>

#include "game/core/ErrorList.h"
#include "game/core/LobbyManager.h"
#include "game/net/LoginRecord.h"
#include "tests/game_net/NetTestFixture.h"

namespace {

using nettest::KeysOf;
using nettest::ValueOf;

// Builds login replies from the state texts of a second profile, so the values expected after a
// login differ from those the player's profile starts with. The texts come from the game's own
// writers, which makes each good login a round trip through writer and reader.
class LoginTest : public nettest::NetTest {
  protected:
    LoginTest() {
        user->m_GoogleID = "google-42";
        user->m_GoogleUserNickName = "Player";
        user->m_NickName = "sent name";
        // The state texts of another profile, as the server would store them.
        UserData source;
        source.m_Point = 777;
        source.m_CurStageIndex = 5;
        source.CreateWeapon(1);
        source.CreateWeapon(0);
        source.m_WeaponDeckList.fill(2);
        // Item counts live in the shared tables and not in the profile, so the 9 is set only while
        // the text is made. It goes back to 0 below, so a 9 found after the login can only have
        // come from the reply.
        tables.m_ITM[1]->m_CurCnt = 9;
        charInfo = source.CreateCharInfoString();
        decks = source.CreateWeaponDeckState();
        weapons = source.CreateWeaponInvenState();
        items = source.CreateInvenItemCntState();
        tables.m_ITM[1]->m_CurCnt = 0;
    }

    // A login reply record; fields replaced by index where given.
    std::string Reply(std::vector<std::pair<size_t, std::string>> changes = {}) const {
        // The tests replace fields by their index in this list of 18: 3 is the login key, 4 the
        // character info, 5 and 6 the pet ranks and cards, 9 the decks, 10 the weapons, 11 the
        // server time, 15 the last state text and 17 the lowest version.
        std::vector<std::string> f{"서버이름", "id-9",       "sec", "31337", charInfo, "",
                                   "",         items,        "",    decks,   weapons,  "1766443552.5",
                                   "51",       "1767000000", "",    "",      "4321",   "2.2"};
        // Nothing checks the index, so it must lie between 0 and 17.
        for (auto& [index, value] : changes) f[index] = value;
        std::string record;
        for (size_t i = 0; i < f.size(); ++i) record += (i ? "`" : "") + f[i];
        return "login?1&" + record + "&";
    }

    // Entering LOGIN is what sends the login request. The layer and the canned reply must
    // therefore be in place before this is called.
    LobbyManager& StartInLogin() {
        auto& lobby = eng.scene().root().createChild("LobbyManager").addComponent<LobbyManager>();
        Main::m_LobbyManager = &lobby;
        lobby.SetState(GAMEROOMSTATE::LOGIN);
        return lobby;
    }

    // Puts what a login may change into one text, so a single comparison shows a record that was
    // applied in part. The purchase counts are added from the shop table because the save state
    // does not carry them.
    std::string Snapshot() const {
        std::string text = user->m_NickName + "|" + user->m_ID + "|" + user->m_SecurityCode + "|" +
                           std::to_string(user->iLoginKey) + "|" + std::to_string(user->m_RecomCode) + "|" +
                           std::to_string(user->m_iWeek) + "|" + std::to_string(Main::m_ServerTime) + "\n";
        for (const auto& [key, value] : user->CreateSaveState()) text += key + "=" + value + "\n";
        for (const auto& shop : tables.m_SHT) text += "buy=" + std::to_string(shop->m_BuyCnt) + "\n";
        return text;
    }

    std::string charInfo, decks, weapons, items;
};

TEST_F(LoginTest, AGoodReplyFillsTheProfileSetsTheServerClockAndOpensTheTitle) {
    AddLayer();
    server.SetReply(Reply());
    LobbyManager& lobby = StartInLogin();
    ASSERT_TRUE(RunUntil([&] { return lobby.GetState() == GAMEROOMSTATE::TITLE; }));

    const nettest::Members request = server.Received().at(0);
    EXPECT_EQ(KeysOf(request), (std::vector<std::string>{"select", "GoogleID", "GoogleUserNickName",
                                                         "UserNickName", "UserIDLoginKey", "LoginKey"}));
    EXPECT_EQ(ValueOf(request, "GoogleID"), "google-42");
    // The request carries the name the profile held before the login; the reply then replaces it
    // with the server's.
    EXPECT_EQ(ValueOf(request, "UserNickName"), "sent name");
    EXPECT_EQ(ValueOf(request, "LoginKey"), "-1");

    EXPECT_EQ(user->m_NickName, "서버이름");
    EXPECT_EQ(user->m_ID, "id-9");
    EXPECT_EQ(user->m_SecurityCode, "sec");
    EXPECT_EQ(user->iLoginKey, 31337);
    EXPECT_EQ(user->m_Point.get(), 777);
    EXPECT_EQ(user->m_CurStageIndex.get(), 5);
    ASSERT_EQ(user->m_WeaponInven.size(), 2u);
    // Every deck slot of the source profile was filled with 2, so one slot stands for the whole
    // text.
    EXPECT_EQ(user->m_WeaponDeckList[7], 2);
    EXPECT_EQ(tables.m_ITM[1]->m_CurCnt, 9);
    EXPECT_EQ(user->m_iWeek, 51);
    EXPECT_EQ(user->m_iWeekEndTime, 1767000000);
    EXPECT_EQ(user->m_RecomCode, 4321);
    // The server clock may have moved on in the frames since the reply, hence the tolerance of one
    // second.
    EXPECT_NEAR(Main::m_ServerTime, 1766443552.5, 1.0);
    EXPECT_TRUE(user->m_isLoginEnd);
    EXPECT_FALSE(Main::m_MustUpdate);
    EXPECT_TRUE(messages->m_YesNoWindows.empty() && !messages->isShow);
}

// A login has to be all or nothing. Each reply is good except for one field, and the bad fields
// lie at different depths of the record, so some are met only after earlier ones have been read.
// The snapshot taken before must match the one after.
TEST_F(LoginTest, ARefusedRecordLeavesTheProfileUntouchedAndTheStateInLogin) {
    const std::vector<std::pair<size_t, std::string>> badFields[] = {
        {{9, "1,2,oops"}},  // weapon decks: not numbers, after four state texts were applied
        {{15, "x"}},        // the last state text
        {{3, "key"}},       // login key
        {{11, "soon"}},     // server time
    };
    std::vector<std::string> replies;
    for (const auto& bad : badFields) replies.push_back(Reply(bad));
    // A good record, then one refused: the first is undone too.
    replies.push_back(Reply() + Reply({{3, "key"}}).substr(std::string("login?1&").size()));
    AddLayer();
    for (const std::string& reply : replies) {
        user->m_isLoginEnd = false;
        // The snapshot includes the server time and is compared several frames later, so the test
        // relies on a clock at zero standing still.
        Main::m_ServerTime = 0;
        const std::string before = Snapshot();
        server.SetReply(reply);
        LobbyManager& lobby = StartInLogin();
        // A message may still be queued or already be on display, so both places count as shown.
        ASSERT_TRUE(RunUntil([&] { return !messages->m_YesNoWindows.empty() || messages->isShow; })) << reply;
        // A few more frames give a late change of profile or state the chance to show up.
        RunFrames(3);
        EXPECT_EQ(Snapshot(), before) << reply;
        EXPECT_EQ(lobby.GetState(), GAMEROOMSTATE::LOGIN);
        EXPECT_FALSE(user->m_isLoginEnd);
        // The lobby and its message are removed so that the next reply starts from the same scene;
        // the frame at the end lets the removal take effect.
        lobby.gameObject().destroy();
        messages->m_YesNoWindows.clear();
        messages->isShow = false;
        RunFrames(1);
    }
}

// A stored profile with numbers the game never writes (an older weapon table, an edited store) must
// not fail every login: it opens the title with those values at their safe defaults.
TEST_F(LoginTest, AProfileWithValuesTheGameNeverWritesStillLogsIn) {
    std::vector<std::string> fields;
    // Splits the text at its commas and keeps empty fields. For the last field find returns npos,
    // so the substring runs to the end of the text. The step then wraps start round to 0, but the
    // condition ends the loop before it is used.
    for (size_t start = 0, end = 0; end != std::string::npos; start = end + 1) {
        end = charInfo.find(',', start);
        fields.push_back(charInfo.substr(start, end == std::string::npos ? end : end - start));
    }
    fields[5] = "7";    // rune choice of skill 0
    fields[9] = "999";  // selected pet
    fields[10] = "8";   // deck
    fields[12] = "9";   // language
    std::string odd;
    for (size_t i = 0; i < fields.size(); ++i) odd += (i ? "," : "") + fields[i];
    AddLayer();
    // Weapons are separated by "|", and the second number of each is its index in the weapon
    // table. The test table has two entries, so 999 points at none of them.
    server.SetReply(Reply({{4, odd}, {10, "1,999,0,0|2,0,0,0"}}));
    LobbyManager& lobby = StartInLogin();
    ASSERT_TRUE(RunUntil([&] { return lobby.GetState() == GAMEROOMSTATE::TITLE; }));
    EXPECT_TRUE(user->m_isLoginEnd);
    EXPECT_EQ(user->m_Point, 777) << "the rest of the profile loaded";
    // Each odd value falls back to its own default: rune 7 and pet 999 to -1 for none, deck 8 to
    // the first deck, and language 9 to that of the device.
    EXPECT_EQ(tables.m_SKT[0]->m_UseRuneArrayIndex, -1);
    EXPECT_EQ(user->m_SelectedPetIndex, -1);
    EXPECT_EQ(user->m_SelectedWeaponDeckIndex, 0);
    EXPECT_EQ(user->m_SelectedLanguageIndex, UserData::DeviceLanguageIndex());
    ASSERT_EQ(user->m_WeaponInven.size(), 2u);
    EXPECT_EQ(user->m_WeaponInven[0]->m_WPTIndex, 999) << "kept as stored, for the next save";
    EXPECT_TRUE(messages->m_YesNoWindows.empty() && !messages->isShow);
}

// The pets of a stored profile: an active pet that was never summoned, counts below zero and a
// negative gift count load as no pet and zeros, so no rule meets a pet that fights unsummoned or a
// gift paid again and again.
TEST_F(LoginTest, PetsOfAnOddProfileLoadAsNoActivePetAndNoNegativeCounts) {
    struct Case {
        const char* name;
        std::string selected, ranks, cards, gifts;
        int selectedAfter, giftsAfter;
        std::string ranksAfter, cardsAfter;
    };
    // In the second case pet 2 has five cards but rank 0, so it counts as not summoned and the
    // selection becomes -1. In the third the rank -3 is first raised to 0, which makes the
    // selected pet 1 unsummoned too. The selection comes in record field 4 and the ranks in field
    // 5, so it can only be judged once both are known.
    const Case cases[] = {
        {"active pet summoned", "1", "0,2,0", "0,1,0", "2", 1, 2, "0,2,0", "0,1,0"},
        {"active pet never summoned", "2", "0,2,0", "0,1,5", "0", -1, 0, "0,2,0", "0,1,5"},
        {"counts below zero", "1", "0,-3,1", "-2,4,0", "-4", -1, 0, "0,0,1", "0,4,0"},
    };
    AddLayer();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> fields;
        for (size_t start = 0, end = 0; end != std::string::npos; start = end + 1) {
            end = charInfo.find(',', start);
            fields.push_back(charInfo.substr(start, end == std::string::npos ? end : end - start));
        }
        fields[9] = c.selected;
        fields[11] = c.gifts;
        std::string info;
        for (size_t i = 0; i < fields.size(); ++i) info += (i ? "," : "") + fields[i];
        user->m_isLoginEnd = false;
        server.SetReply(Reply({{4, info}, {5, c.ranks}, {6, c.cards}}));
        LobbyManager& lobby = StartInLogin();
        ASSERT_TRUE(RunUntil([&] { return lobby.GetState() == GAMEROOMSTATE::TITLE; }));
        EXPECT_EQ(user->m_SelectedPetIndex, c.selectedAfter);
        EXPECT_EQ(user->m_PetGiftCnt, c.giftsAfter);
        EXPECT_EQ(user->CreatePetCurRankState(), c.ranksAfter);
        EXPECT_EQ(user->CreatePetCurPetCardCntState(), c.cardsAfter);
        lobby.gameObject().destroy();
        RunFrames(1);
    }
}

// The four replies are a record of three fields, a result other than 1, a good result without a
// record, and a good reply cut after 30 bytes. The cut falls inside the record, before its closing
// "&", so Records finds nothing in it.
TEST_F(LoginTest, AShortRecordOrAFailedResultKeepsTheStateInLoginAndSaysSo) {
    AddLayer();
    // Picks a language explicitly, so the text shown is compared with the numbered text for the
    // same choice.
    user->m_SelectedLanguageIndex = 2;
    for (const std::string& reply : {std::string("login?1&a`b`c&"), std::string("login?3&"),
                                     std::string("login?1&"), Reply().substr(0, 30)}) {
        server.SetReply(reply);
        // The server counts requests over the whole test, so each pass waits for one more than
        // before.
        const size_t sent = server.ReceivedCount();
        LobbyManager& lobby = StartInLogin();
        // Waits for the exchange to end and not for a message, so a reply that shows none fails at
        // the count below with its text named.
        ASSERT_TRUE(
            RunUntil([&] { return server.ReceivedCount() > sent && !Main::m_PHPServerLayer->isSending(); }));
        RunFrames(3);
        EXPECT_EQ(lobby.GetState(), GAMEROOMSTATE::LOGIN) << reply;
        EXPECT_EQ(user->m_ID, "") << reply;
        std::vector<YesNoWindowElement> shown(messages->m_YesNoWindows.begin(),
                                              messages->m_YesNoWindows.end());
        if (messages->isShow) shown.push_back(messages->m_CurWindowInfo);
        ASSERT_EQ(shown.size(), 1u) << "one message for " << reply;
        EXPECT_FALSE(shown[0].exp.empty()) << reply;
        EXPECT_EQ(shown[0].exp, ErrorList::GetErrorText(PHPServerLayer::kLoginFailedText))
            << reply << ": the player's language, from the numbered texts";
        messages->m_YesNoWindows.clear();
        messages->isShow = false;
        lobby.gameObject().destroy();
        RunFrames(1);
    }
}

// The texts are kept in a static list that outlives a single login, so handling a second reply
// must leave its size unchanged. DispatchReplyText hands the plain reply straight to its handler,
// without the server or any frames.
TEST_F(LoginTest, EveryLoginReplacesTheNumberedTextsInsteadOfAddingThemAgain) {
    PHPServerLayer& layer = AddLayer();
    ASSERT_EQ(layer.DispatchReplyText(Reply()), "1");
    const size_t texts = ErrorList::m_ErrorList.size();
    // Without this check, two logins that load no texts at all would pass the comparison.
    ASSERT_GT(texts, 0u);
    ASSERT_EQ(layer.DispatchReplyText(Reply()), "1");
    EXPECT_EQ(ErrorList::m_ErrorList.size(), texts);
}

// An update request does not stop the login: the profile is loaded, the title opens and the
// message comes on top.
TEST_F(LoginTest, ANewerLowestVersionAsksForAnUpdateOverTheTitle) {
    AddLayer();
    server.SetReply(Reply({{17, "2.21"}}));
    LobbyManager& lobby = StartInLogin();
    ASSERT_TRUE(RunUntil([&] { return lobby.GetState() == GAMEROOMSTATE::TITLE; }));
    EXPECT_TRUE(Main::m_MustUpdate);
    EXPECT_TRUE(user->m_isLoginEnd);
    std::vector<YesNoWindowElement> shown(messages->m_YesNoWindows.begin(), messages->m_YesNoWindows.end());
    if (messages->isShow) shown.push_back(messages->m_CurWindowInfo);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].WindowType, GameMessageType::UpdateApp);
}

// Versions are compared as decimal numbers, so "2.20" equals 2.2 and needs nothing, while "2.21"
// and "3" are newer. Text that is not a finite decimal number, such as "2.2.1", "new", "inf" or
// nothing, asks for no update.
TEST(LoginVersion, OnlyANewerDecimalVersionNeedsAnUpdate) {
    const std::pair<const char*, bool> cases[] = {
        {"2.2", false}, {"2.21", true},   {"3", true},    {"1.9", false}, {"2.20", false},
        {"", false},    {"2.2.1", false}, {"new", false}, {"inf", false},
    };
    for (const auto& [version, needed] : cases)
        EXPECT_EQ(LoginRecord::NeedsUpdate(version), needed) << version;
}

}  // namespace
