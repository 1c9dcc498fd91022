/*
 * Checks that what the profile writes can be read back without loss, and pins the exact text of
 * each string. The round trip writes a populated profile, clears the table fields, loads a second
 * profile from the strings and compares the two states. The other tests cover an empty inventory,
 * empty texts and the shop counts, which are read but never written.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/game_profile/ProfileFixture.h"

using StateStringRoundTrip = ProfileFixture;

namespace {

// Puts the profile back to its start values and the tables' run-time fields to zero.
void ResetRunTimeFields(GameTableManager& tables) {
    // Ranks, counts, quest values and rune choices live in the table records, not in the profile.
    // Without this reset a new profile would still find the old values there, and the comparison
    // would pass even if a reader did nothing.
    for (auto& skill : tables.m_SKT) skill->m_UseRuneArrayIndex = -1;
    for (auto& pet : tables.m_PET) pet->m_CurRank = 0, pet->m_HaveCardCnt = 0;
    for (auto& item : tables.m_ITM) item->m_CurCnt = 0;
    for (auto& quest : tables.m_QST) quest->m_CurQuestValue = 0, quest->m_GetQuestValue = 0;
}

}  // namespace

TEST_F(StateStringRoundTrip, EveryStateStringRestoresTheSameValues) {
    Populate();
    const std::string before = Snapshot();
    const ProfileSaveState saved = user.CreateSaveState();

    UserData fresh;
    Main::m_UserData = &fresh;
    ResetRunTimeFields(tables);
    // The strings are taken by position, so these calls depend on the order in which
    // CreateSaveState lists its keys.
    EXPECT_TRUE(fresh.LoadMyCharInfoState(saved[0].second));
    EXPECT_TRUE(fresh.LoadPetCurRankState(saved[1].second));
    EXPECT_TRUE(fresh.LoadPetCurPetCardCntState(saved[2].second));
    EXPECT_TRUE(fresh.LoadInvenItemCntState(saved[3].second));
    EXPECT_TRUE(fresh.LoadWeaponDeckState(saved[4].second));
    EXPECT_TRUE(fresh.LoadWeaponInvenState(saved[5].second));
    EXPECT_TRUE(fresh.LoadQuestValueState(saved[6].second));
    EXPECT_TRUE(fresh.LoadQuestGetValueState(saved[7].second));

    std::string after;
    for (const auto& [key, value] : fresh.CreateSaveState()) after += key + "=" + value + "\n";
    for (const auto& shop : tables.m_SHT) after += "buy=" + std::to_string(shop->m_BuyCnt) + "\n";
    EXPECT_EQ(after, before);
    EXPECT_EQ(fresh.m_HaveJewel, 3000000000);
    ASSERT_EQ(fresh.m_WeaponInven.size(), 3u);
    EXPECT_EQ(fresh.m_WeaponInven[0]->m_iCurExp, 5000000000);
    // The stored record has just four fields and this flag is not among them; a loaded weapon
    // starts with it set.
    EXPECT_TRUE(fresh.m_WeaponInven[0]->m_FirstOpen);
    EXPECT_DOUBLE_EQ(fresh.m_LastGetAdsTime, 1766443552.25);
}

// The stored texts are a persisted format: this is what a populated profile writes.
TEST_F(StateStringRoundTrip, WritersProduceTheStoredFormat) {
    Populate();
    // Field 13 is 12 because Populate starts the weapon id at 9 and then makes three weapons.
    // Fields 5 to 8 are the rune choices -1, 0, 1 and 2.
    EXPECT_EQ(user.CreateCharInfoString(),
              "9000000001,3000000000,12,123456789012,0,-1,0,1,2,2,3,7,4,12,1700000123,4321,11,2,3,"
              "1766443552.25,15,1766440000.5,6,8,90,1");
    EXPECT_EQ(user.CreatePetCurRankState(), "1,2,3");
    EXPECT_EQ(user.CreatePetCurPetCardCntState(), "5,15,25");
    EXPECT_EQ(user.CreateInvenItemCntState(), "100,101,102");
    EXPECT_EQ(user.CreateQuestValueState(), "30,31,32");
    EXPECT_EQ(user.CreateQuestGetValueState(), "20,21,22");
    // Each record holds id, kind, experience and upgrade.
    EXPECT_EQ(user.CreateWeaponInvenState(), "10,1,5000000000,0|11,0,0,4|12,1,0,0");
    EXPECT_EQ(user.CreateWeaponDeckState(),
              "-1,2,4,-1,8,10,-1,14,16,-1,20,22,-1,26,28,-1,32,34,-1,38,40,-1,44,46,-1");
}

TEST_F(StateStringRoundTrip, AnEmptyInventoryIsTheEmptyTextAndReadsAsNothing) {
    EXPECT_EQ(user.CreateWeaponInvenState(), "");
    EXPECT_TRUE(user.LoadWeaponInvenState(""));
    EXPECT_TRUE(user.m_WeaponInven.empty());
}

TEST_F(StateStringRoundTrip, ShopPurchaseCountsAreReadOnly) {
    // The fixture has two shop offers, so the third entry is ignored.
    EXPECT_TRUE(user.LoadShopItemBuyState("4,2,99"));
    EXPECT_EQ(tables.m_SHT[0]->m_BuyCnt, 4);
    EXPECT_EQ(tables.m_SHT[1]->m_BuyCnt, 2);
    for (const auto& entry : user.CreateSaveState()) EXPECT_NE(entry.first, "ShopItemBuyState");
}

// An empty text counts as nothing saved, not as a list with one empty entry, which the readers
// would refuse.
TEST_F(StateStringRoundTrip, EveryReaderGivenTheEmptyTextChangesNothing) {
    Populate();
    const std::string before = Snapshot();
    for (auto load :
         {&UserData::LoadMyCharInfoState, &UserData::LoadPetCurRankState,
          &UserData::LoadPetCurPetCardCntState, &UserData::LoadInvenItemCntState,
          &UserData::LoadShopItemBuyState, &UserData::LoadWeaponDeckState, &UserData::LoadWeaponInvenState,
          &UserData::LoadQuestValueState, &UserData::LoadQuestGetValueState})
        EXPECT_TRUE((user.*load)(""));
    EXPECT_EQ(Snapshot(), before);
}
