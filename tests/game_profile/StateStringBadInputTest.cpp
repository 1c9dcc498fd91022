/*
 * Feeds damaged or unusual state strings to the profile's readers and checks how each is handled.
 * Malformed text is refused as a whole: the reader returns false, logs one error and leaves the
 * profile and the tables as they were. Numbers that parse but lie outside their range are replaced
 * by a default with one warning, and a weapon of an unknown kind is kept with a warning. The log
 * counts are shared, so the tests reset them before each case and again at the end.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "tests/game_profile/ProfileFixture.h"

using BadStateStrings = ProfileFixture;

namespace {

using Reader = bool (UserData::*)(const std::string&);

// A valid text of 15 fields, the fewest the reader accepts. The fields the tests replace are 0
// points, 2 current stage, 3 experience, 5 to 8 the rune choices of skills 0 to 3, 9 pet, 10 deck,
// 12 language and 13 last weapon id.
const std::string kCharInfo = "100,200,3,400,0,0,1,2,3,1,2,6,2,8,1700000000";

// kCharInfo with one field replaced.
std::string CharInfoWith(int field, const std::string& value) {
    // Copies the text piece by piece between commas, counting fields from 0. CharInfoWith(2,
    // "2147483648") gives "100,200,2147483648,400,..."; an index above 14 would match no piece and
    // return the text unchanged.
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

// Puts a comma before each entry but the first, so Repeat("1", 24) has 24 entries and adding ",q"
// makes "q" the 25th.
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
    // The list lengths follow the fixture's tables: three items refuse a fourth entry, and two
    // shop offers refuse a single one. The text 2147483648 is one more than a 32-bit integer
    // holds. In the ads time cases four valid optional fields come first, so the bad value lands
    // on field 19.
    const BadCase cases[] = {
        {"char info with 14 fields", &UserData::LoadMyCharInfoState, "1,2,3,4,5,6,7,8,9,10,11,12,1,14"},
        {"char info letter in experience", &UserData::LoadMyCharInfoState, CharInfoWith(3, "12a")},
        {"char info stage beyond 32 bits", &UserData::LoadMyCharInfoState, CharInfoWith(2, "2147483648")},
        {"char info empty field", &UserData::LoadMyCharInfoState, CharInfoWith(9, "")},
        {"char info blank before a number", &UserData::LoadMyCharInfoState, CharInfoWith(0, " 5")},
        {"char info plus sign", &UserData::LoadMyCharInfoState, CharInfoWith(0, "+5")},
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
        {"second weapon record bad", &UserData::LoadWeaponInvenState, "3,1,120,0|7,0,lots,1"},
    };
    // Starts from distinct non-default values, so that a reader which clears or half-writes a
    // field before it finds the error shows up in the snapshot.
    Populate();
    const std::string before = Snapshot();
    const size_t weaponsBefore = user.m_WeaponInven.size();
    for (const BadCase& c : cases) {
        engine::Log::resetCounts();
        // For the weapon list this also means that a valid first record must not be appended when
        // the second one is bad, so the reader has to parse the whole text before it touches the
        // inventory.
        EXPECT_FALSE((user.*c.reader)(c.text)) << c.name;
        EXPECT_EQ(engine::Log::errorCount(), 1) << c.name << ": the reason is logged";
        EXPECT_EQ(Snapshot(), before) << c.name;
        EXPECT_EQ(user.m_WeaponInven.size(), weaponsBefore) << c.name;
    }
    engine::Log::resetCounts();
}

// Numbers the game never writes but that parse must not lock the player out at every login: each
// loads as its safe default with a logged warning, and the rest of the text loads as usual.
TEST_F(BadStateStrings, OutOfRangeValuesLoadAsTheirSafeDefaults) {
    // Taken once from the running platform, as the expected language depends on the machine the
    // tests run on.
    const int32_t device = UserData::DeviceLanguageIndex();
    struct Case {
        const char* name;
        int field;
        const char* value;
        std::function<int32_t()> read;
        int32_t expected;
    };
    // Captures the skill number by value, because the inner function is called long after this one
    // has returned.
    auto rune = [this](int skill) {
        return [this, skill] { return tables.m_SKT[skill]->m_UseRuneArrayIndex; };
    };
    auto pet = [this] { return int32_t{user.m_SelectedPetIndex}; };
    auto deck = [this] { return int32_t{user.m_SelectedWeaponDeckIndex}; };
    auto language = [this] { return user.m_SelectedLanguageIndex; };
    auto stage = [this] { return int32_t{user.m_CurStageIndex}; };
    auto weaponId = [this] { return int32_t{user.m_LastMakeWeaponID}; };
    // The cases step just outside the limits: the fixture has three pets, so index 3 is one past
    // the end, while -1 is a legal value meaning no pet. Likewise -1 is a legal rune choice and -2
    // is not.
    const Case cases[] = {
        {"rune choice 4: none", 6, "4", rune(1), -1},
        {"rune choice -2: none", 5, "-2", rune(0), -1},
        {"deck 5: the first", 10, "5", deck, 0},
        {"deck -1: the first", 10, "-1", deck, 0},
        {"language 6: the device's", 12, "6", language, device},
        {"language -1: the device's", 12, "-1", language, device},
        {"pet at the table's end: none", 9, "3", pet, -1},
        {"pet below -1: none", 9, "-2", pet, -1},
        {"negative current stage: the first", 2, "-4", stage, 0},
        {"negative last weapon id: 0", 13, "-9", weaponId, 0},
    };
    for (const Case& c : cases) {
        // Runs again for each case, so the defaults are not left over from the case before: the
        // deck, for example, starts at 3 where 0 is expected.
        Populate();
        user.m_SelectedLanguageIndex = device == 4 ? 3 : 4;  // not the device's, so its use shows
        engine::Log::resetCounts();
        EXPECT_TRUE(user.LoadMyCharInfoState(CharInfoWith(c.field, c.value))) << c.name;
        EXPECT_EQ(c.read(), c.expected) << c.name;
        EXPECT_EQ(user.m_Point, 100) << c.name << ": the other fields load";
        EXPECT_EQ(engine::Log::errorCount(), 0) << c.name;
        EXPECT_EQ(engine::Log::warningCount(), 1) << c.name << ": the replaced value is logged";
    }
    engine::Log::resetCounts();
}

// A weapon whose kind the weapon table lacks (a kind removed from the table) stays in the inventory as
// it is, so the next save writes it back unchanged.
TEST_F(BadStateStrings, AWeaponOfAKindTheTableLacksIsKeptAsItIs) {
    // The weapon table has two rows, so kinds 0 and 1 exist while 2 and -1 do not.
    for (const char* text : {"3,2,120,0|7,1,0,1", "3,-1,120,0|7,1,0,1"}) {
        // The reader appends to the inventory, so without this the second text would be compared
        // with four weapons instead of two.
        user.m_WeaponInven.clear();
        user.m_LastMakeWeaponID = 7;
        engine::Log::resetCounts();
        EXPECT_TRUE(user.LoadWeaponInvenState(text)) << text;
        EXPECT_EQ(user.CreateWeaponInvenState(), text);
        EXPECT_EQ(engine::Log::warningCount(), 1) << text << ": the unknown kind is logged";
    }
    engine::Log::resetCounts();
}

// The reader has to check that each slot has a record before it writes the first one. The writer
// puts 0 for the missing slot, since leaving it out would shift the third pet's rank to the second
// place.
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
    // The text begins with 100, so a value of 0 shows that the character reader stopped before
    // setting its first field.
    EXPECT_EQ(user.m_Point, 0);
    EXPECT_TRUE(user.LoadWeaponDeckState(Repeat("4", 25))) << "the decks need no table";
    engine::Log::resetCounts();
}
