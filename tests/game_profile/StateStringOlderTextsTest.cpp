/*
 * Covers texts that are shorter or longer than what the profile writes now. Character information
 * needs its first 15 fields, and later ones are optional: those not in the text keep the values
 * already in the profile. Lists with one entry per table slot may also stop early, weapon records
 * are added to the inventory, and the deck list uses its first 25 entries.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/game_profile/ProfileFixture.h"

using OlderStateStrings = ProfileFixture;

namespace {

const std::string kRequired15 = "100,200,3,400,0,0,1,2,3,1,2,6,2,8,1700000000";

}  // namespace

TEST_F(OlderStateStrings, CharacterInformationFieldsBeyondTheTextKeepTheirValues) {
    struct Case {
        const char* name;
        std::string text;
        int rewardPoint;      // field 15
        double adsTime;       // field 19
        int nextLevelReward;  // field 20
        int lobbyBG;          // field 24
    };
    // Fields count from 0, so a text of 20 fields ends with field 19, the ads time. In the last
    // case 999 and abc are fields 26 and 27, past the last one read, so even the letters do no
    // harm.
    const Case cases[] = {
        {"15 fields", kRequired15, 77, 5.5, 30, 84},
        {"16 fields", kRequired15 + ",11", 11, 5.5, 30, 84},
        {"20 fields set the ads time only", kRequired15 + ",11,12,1,4,1766443552.5", 11, 1766443552.5, 30,
         84},
        {"21 fields", kRequired15 + ",11,12,1,4,9,25", 11, 9, 25, 84},
        {"26 fields and extras ignored", kRequired15 + ",11,12,1,4,9,25,2,3,5,60,1,999,abc", 11, 9, 25, 60},
    };
    for (const Case& c : cases) {
        // The previous case has overwritten these four, so they are set again to values that none
        // of the texts contain.
        user.m_GetPauseTimeRewardPoint = 77;
        user.m_LastGetAdsTime = 5.5;
        user.m_NextGetLevelReward = 30;
        user.m_LobbyBGIndex = 84;
        ASSERT_TRUE(user.LoadMyCharInfoState(c.text)) << c.name;
        EXPECT_EQ(user.m_Point, 100) << c.name;
        EXPECT_EQ(user.m_SelectedLanguageIndex, 2) << c.name;
        EXPECT_EQ(tables.m_SKT[3]->m_UseRuneArrayIndex, 3) << c.name;
        EXPECT_EQ(user.m_GetPauseTimeRewardPoint, c.rewardPoint) << c.name;
        EXPECT_DOUBLE_EQ(user.m_LastGetAdsTime, c.adsTime) << c.name;
        EXPECT_EQ(user.m_NextGetLevelReward, c.nextLevelReward) << c.name;
        EXPECT_EQ(user.m_LobbyBGIndex, c.lobbyBG) << c.name;
    }
}

// A language given on the command line (a preview's) wins over the one the profile was saved with.
TEST_F(OlderStateStrings, ALanguageOverrideWinsOverTheSavedOne) {
    // The text carries language 2 in field 12.
    user.m_LanguageOverride = 5;
    ASSERT_TRUE(user.LoadMyCharInfoState(kRequired15));
    EXPECT_EQ(user.m_SelectedLanguageIndex, 5);
    EXPECT_EQ(user.m_Point, 100);
}

// 2147483648 is 2 to the power 31, one more than a signed 32-bit integer holds.
TEST_F(OlderStateStrings, JewelsAbove32BitsLoad) {
    ASSERT_TRUE(user.LoadMyCharInfoState("0,2147483648,0,0,0,-1,-1,-1,-1,-1,0,0,1,0,0"));
    EXPECT_EQ(user.m_HaveJewel, 2147483648);
}

TEST_F(OlderStateStrings, ShorterPerSlotListsLeaveTheLaterSlots) {
    for (auto& pet : tables.m_PET) pet->m_CurRank = 9;
    ASSERT_TRUE(user.LoadPetCurRankState("1,2"));
    EXPECT_EQ(tables.m_PET[0]->m_CurRank, 1);
    EXPECT_EQ(tables.m_PET[1]->m_CurRank, 2);
    EXPECT_EQ(tables.m_PET[2]->m_CurRank, 9);

    // The quest list may also be longer than the table: with three quests, 7 and 8 are ignored.
    ASSERT_TRUE(user.LoadQuestValueState("4,5,6,7,8"));
    EXPECT_EQ(tables.m_QST[2]->m_CurQuestValue, 6);
    ASSERT_TRUE(user.LoadInvenItemCntState("3"));
    EXPECT_EQ(tables.m_ITM[0]->m_CurCnt, 3);
}

// The weapon made first keeps index 0 and the loaded ones follow it. The empty piece and "x" are
// passed over without failing the text.
TEST_F(OlderStateStrings, WeaponRecordsAreAppendedAndShortPiecesSkipped) {
    user.CreateWeapon(0);
    ASSERT_TRUE(user.LoadWeaponInvenState("3,1,120,0|7,0,3000000000,1||x"));
    ASSERT_EQ(user.m_WeaponInven.size(), 3u);
    EXPECT_EQ(user.m_WeaponInven[1]->m_id, 3);
    EXPECT_EQ(user.m_WeaponInven[1]->m_iCurExp, 120);
    EXPECT_EQ(user.m_WeaponInven[2]->m_id, 7);
    EXPECT_EQ(user.m_WeaponInven[2]->m_iCurExp, 3000000000);
    EXPECT_EQ(user.m_WeaponInven[2]->m_iCurUpGrade, 1);
}

// The highest loaded id is 7, above the stored 2, so the next weapon gets 8. Counting on from 2
// would hand out 3 a second time.
TEST_F(OlderStateStrings, WeaponIdsAboveTheLastHandedOutOneAreNotReused) {
    user.m_LastMakeWeaponID = 2;
    ASSERT_TRUE(user.LoadWeaponInvenState("3,1,0,0|7,0,0,0"));
    EXPECT_EQ(user.CreateWeapon(1).m_id, 8);
}

TEST_F(OlderStateStrings, DeckTextsWithMoreThan25EntriesUseTheFirst25) {
    std::string text;
    for (int i = 1; i <= 27; ++i) text += (i > 1 ? "," : "") + std::to_string(i);
    ASSERT_TRUE(user.LoadWeaponDeckState(text));
    EXPECT_EQ(user.m_WeaponDeckList[0], 1);
    EXPECT_EQ(user.m_WeaponDeckList[24], 25);
}
