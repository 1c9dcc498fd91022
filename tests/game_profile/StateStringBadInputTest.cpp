#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "tests/game_profile/ProfileFixture.h"

using BadStateStrings = ProfileFixture;

namespace {

using Reader = bool (UserData::*)(const std::string&);

const std::string kCharInfo = "100,200,3,400,0,0,1,2,3,1,2,6,2,8,1700000000";

// kCharInfo with one field replaced.
std::string CharInfoWith(int field, const std::string& value) {
    std::string text;
    int index = 0;
    size_t start = 0;
    while (true) {
        size_t end = kCharInfo.find(',', start);
        std::string piece =
            kCharInfo.substr(start, end == std::string::npos ? std::string::npos : end - start);
        text += (index > 0 ? "," : "") + (index == field ? value : piece);
        ++index;
        if (end == std::string::npos) return text;
        start = end + 1;
    }
}

std::string Repeat(const std::string& entry, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += (i > 0 ? "," : "") + entry;
    return text;
}

struct BadCase {
    const char* name;
    Reader reader;
    std::string text;
};

}  // namespace

TEST_F(BadStateStrings, AreRefusedWithAReasonAndChangeNothing) {
    const BadCase cases[] = {
        {"char info with 14 fields", &UserData::LoadMyCharInfoState, "1,2,3,4,5,6,7,8,9,10,11,12,1,14"},
        {"char info letter in experience", &UserData::LoadMyCharInfoState, CharInfoWith(3, "12a")},
        {"char info stage beyond 32 bits", &UserData::LoadMyCharInfoState, CharInfoWith(2, "2147483648")},
        {"char info empty field", &UserData::LoadMyCharInfoState, CharInfoWith(9, "")},
        {"char info blank before a number", &UserData::LoadMyCharInfoState, CharInfoWith(0, " 5")},
        {"char info plus sign", &UserData::LoadMyCharInfoState, CharInfoWith(0, "+5")},
        {"char info language 6", &UserData::LoadMyCharInfoState, CharInfoWith(12, "6")},
        {"char info deck 5", &UserData::LoadMyCharInfoState, CharInfoWith(10, "5")},
        {"char info rune choice 4", &UserData::LoadMyCharInfoState, CharInfoWith(6, "4")},
        {"char info pet beyond the pet table", &UserData::LoadMyCharInfoState, CharInfoWith(9, "3")},
        {"char info pet below -1", &UserData::LoadMyCharInfoState, CharInfoWith(9, "-2")},
        {"char info ads time not a number", &UserData::LoadMyCharInfoState, kCharInfo + ",1,2,3,4,nan"},
        {"char info ads time infinite", &UserData::LoadMyCharInfoState, kCharInfo + ",1,2,3,4,1e999"},
        {"char info bad optional field", &UserData::LoadMyCharInfoState, kCharInfo + ",1,2,x"},
        {"pet ranks with a letter", &UserData::LoadPetCurRankState, "1,x,3"},
        {"pet cards with an empty entry", &UserData::LoadPetCurPetCardCntState, "1,,3"},
        {"pet ranks with a trailing comma", &UserData::LoadPetCurRankState, "1,2,"},
        {"items with more entries than slots", &UserData::LoadInvenItemCntState, "1,2,3,4"},
        {"shop with fewer entries than slots", &UserData::LoadShopItemBuyState, "1"},
        {"quest values with a fraction", &UserData::LoadQuestValueState, "1,2.5"},
        {"quest values longer than the limit", &UserData::LoadQuestValueState,
         std::string(UserData::kMaxStateTextLength + 1, '1')},
        {"rewarded quest values beyond 32 bits", &UserData::LoadQuestGetValueState, "99999999999"},
        {"deck with 24 entries", &UserData::LoadWeaponDeckState, Repeat("1", 24)},
        {"deck with a letter", &UserData::LoadWeaponDeckState, Repeat("1", 24) + ",q"},
        {"weapon record of three fields", &UserData::LoadWeaponInvenState, "3,1,120"},
        {"weapon kind beyond the weapon table", &UserData::LoadWeaponInvenState, "3,2,0,0"},
        {"weapon kind negative", &UserData::LoadWeaponInvenState, "3,-1,0,0"},
        {"second weapon record bad", &UserData::LoadWeaponInvenState, "3,1,120,0|7,0,lots,1"},
    };
    Populate();
    const std::string before = Snapshot();
    const size_t weaponsBefore = user.m_WeaponInven.size();
    for (const BadCase& c : cases) {
        engine::Log::resetCounts();
        EXPECT_FALSE((user.*c.reader)(c.text)) << c.name;
        EXPECT_EQ(engine::Log::errorCount(), 1) << c.name << ": the reason is logged";
        EXPECT_EQ(Snapshot(), before) << c.name;
        EXPECT_EQ(user.m_WeaponInven.size(), weaponsBefore) << c.name;
    }
    engine::Log::resetCounts();
}

TEST_F(BadStateStrings, ASlotWithoutARecordFailsTheWholeList) {
    for (auto& pet : tables.m_PET) pet->m_CurRank = 9;
    tables.m_PET[1].reset();
    engine::Log::resetCounts();
    EXPECT_FALSE(user.LoadPetCurRankState("1,2,3"));
    EXPECT_EQ(tables.m_PET[0]->m_CurRank, 9) << "slot 0 comes before the missing one and is not set either";
    EXPECT_EQ(user.CreatePetCurRankState(), "9,0,9") << "the writer keeps the later slots in place";
    engine::Log::resetCounts();
}

TEST_F(BadStateStrings, WithoutTablesTheTableStringsFail) {
    Main::m_GameTableManager = nullptr;
    for (Reader reader :
         {&UserData::LoadMyCharInfoState, &UserData::LoadPetCurRankState, &UserData::LoadInvenItemCntState,
          &UserData::LoadShopItemBuyState, &UserData::LoadQuestValueState})
        EXPECT_FALSE((user.*reader)(kCharInfo));
    EXPECT_EQ(user.m_Point, 0);
    EXPECT_TRUE(user.LoadWeaponDeckState(Repeat("4", 25))) << "the decks need no table";
    engine::Log::resetCounts();
}
