// The save check refuses exactly the state strings the game's readers could not load again.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "server/core/StateValidator.h"

namespace {

// Feeds state strings to StateValidator and compares each verdict with the expected one, then
// checks how table slots are counted. The helpers build comma-separated texts of a chosen length,
// or a full character text with one field changed, so that a case differs from an acceptable text
// in one respect. A table of cases selects the validator method through an enum, and one loop runs
// them all. The validator's limits come from the table sizes it is constructed with, so the
// boundary values in the cases must change together with those sizes.
std::string fields(int count, const std::string& value = "0") {
    std::string text;
    for (int i = 0; i < count; ++i) text += (i ? "," : "") + value;
    return text;
}

// A full 26-field text with field `index` replaced.
std::string charInfoWith(int index, const std::string& value) {
    // The index counts from 0, and an index outside 0 to 25 would leave the text all zeros without
    // any error.
    std::string text;
    for (int i = 0; i < 26; ++i) text += std::string(i ? "," : "") + (i == index ? value : "0");
    return text;
}

enum class Check { CharInfo, RecordList, ItemCounts, WeaponDecks, WeaponInven };

struct Case {
    const char* name;
    Check check;
    std::string text;
    // Expected verdict: true means the validator must return no reason.
    bool loadable;
};

}  // namespace

TEST(ServerStateValidator, AcceptsWhatTheReadersLoadAndRefusesTheRest) {
    // Tables: 3 shop, 8 item, 5 pet and 4 weapon slots.
    StateValidator validator(TableSizes{3, 8, 5, 4});
    // Many cases sit right at a limit. With 5 pet slots the valid indexes are 0 to 4, so pet 5 is
    // refused; with 4 weapon slots kind 4 is refused; 8 item counts pass and 9 do not. Number
    // widths differ by field: 3000000000 passes as jewels, while 2147483648, one above the signed
    // 32-bit maximum, fails as a stage.
    const Case cases[] = {
        {"empty character text", Check::CharInfo, "", true},
        {"15 required fields only", Check::CharInfo, fields(15), true},
        {"14 fields", Check::CharInfo, fields(14), false},
        {"fields beyond 25 ignored", Check::CharInfo, fields(26) + ",junk", true},
        {"64-bit points", Check::CharInfo, charInfoWith(0, "9000000000"), true},
        {"jewels above 32 bits", Check::CharInfo, charInfoWith(1, "3000000000"), true},
        {"jewels above 64 bits", Check::CharInfo, charInfoWith(1, "9223372036854775808"), false},
        {"stage above 32 bits", Check::CharInfo, charInfoWith(2, "2147483648"), false},
        {"rune choice 4", Check::CharInfo, charInfoWith(5, "4"), false},
        {"no rune", Check::CharInfo, charInfoWith(8, "-1"), true},
        {"selected pet beyond the table", Check::CharInfo, charInfoWith(9, "5"), false},
        {"deck index 5", Check::CharInfo, charInfoWith(10, "5"), false},
        {"language 6", Check::CharInfo, charInfoWith(12, "6"), false},
        {"fractional advertisement time", Check::CharInfo, charInfoWith(19, "1700000123.5"), true},
        {"infinite time", Check::CharInfo, charInfoWith(21, "inf"), false},
        {"fraction in an integer field", Check::CharInfo, charInfoWith(16, "1.5"), false},
        {"blank around a number", Check::CharInfo, charInfoWith(2, " 3"), false},
        {"plus sign", Check::CharInfo, charInfoWith(2, "+3"), false},
        {"separator injected", Check::CharInfo, charInfoWith(2, "3&x"), false},
        {"optional field empty", Check::CharInfo, fields(15) + ",", false},
        {"pet ranks shorter than the table", Check::RecordList, "1,2", true},
        {"pet ranks longer than the table", Check::RecordList, fields(40, "1"), true},
        {"trailing comma", Check::RecordList, "1,2,", false},
        {"not a number", Check::RecordList, "1,x", false},
        {"items up to the slots", Check::ItemCounts, fields(8, "3"), true},
        {"items beyond the slots", Check::ItemCounts, fields(9, "3"), false},
        {"25 deck entries", Check::WeaponDecks, fields(25, "7"), true},
        {"24 deck entries", Check::WeaponDecks, fields(24, "7"), false},
        {"more deck entries ignored", Check::WeaponDecks, fields(30, "7"), true},
        {"two weapons", Check::WeaponInven, "3,2,120,0|7,2,0,1", true},
        {"short records skipped", Check::WeaponInven, "|3,2,120,0||x|", true},
        {"three fields", Check::WeaponInven, "3,2,120", false},
        {"kind beyond the weapon table", Check::WeaponInven, "3,4,0,0", false},
        {"experience above 32 bits", Check::WeaponInven, "3,1,5000000000,0", true},
        {"upgrade above 32 bits", Check::WeaponInven, "3,1,0,2147483648", false},
        {"too long", Check::RecordList, std::string(StateValidator::kMaxLength + 1, '1'), false},
    };
    for (const Case& c : cases) {
        std::optional<std::string> reason;
        switch (c.check) {
            case Check::CharInfo:
                reason = validator.checkCharInfo(c.text);
                break;
            case Check::RecordList:
                reason = validator.checkRecordList(c.text);
                break;
            case Check::ItemCounts:
                reason = validator.checkItemCounts(c.text);
                break;
            case Check::WeaponDecks:
                reason = validator.checkWeaponDecks(c.text);
                break;
            case Check::WeaponInven:
                reason = validator.checkWeaponInven(c.text);
                break;
        }
        // An empty optional means accepted, hence the negation; the case name and the reason are
        // printed on a mismatch.
        EXPECT_EQ(!reason.has_value(), c.loadable) << c.name << ": " << reason.value_or("accepted");
    }
}

TEST(ServerStateValidator, SaveCheckNamesTheRefusedKey) {
    StateValidator validator(TableSizes{3, 8, 5, 4});
    ProfileStrings profile;
    // A default-constructed profile passes, so the refusal below can only come from the deck text.
    EXPECT_FALSE(validator.check(profile).has_value());
    // One entry short of the 25 that a deck text needs.
    profile.weaponDeck = fields(24);
    std::optional<std::string> reason = validator.check(profile);
    ASSERT_TRUE(reason.has_value());
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test; the trailing space makes sure the key is a whole word.
    EXPECT_EQ(reason->rfind("WeaponDeckState ", 0), 0u) << *reason;
}

TEST(ServerTableSizes, CountsSlotsLikeTheGameLoader) {
    // Splitting gives four pieces: the header, two rows and an empty tail. The header and the last
    // piece do not count, which leaves 2.
    EXPECT_EQ(TableSizes::countSlots("Index|Name\r\n0|a\r\n1|b\r\n"), 2u);
    EXPECT_EQ(TableSizes::countSlots("Index|Name\r\n0|a\r\n1|b"), 1u);  // the last piece is no row
    // A semicolon ends a row just as a line break does.
    EXPECT_EQ(TableSizes::countSlots("Index|Name;0|a;"), 1u);
    // Without any separator there is no count at all, which differs from a count of zero.
    EXPECT_FALSE(TableSizes::countSlots("Index|Name").has_value());
    std::string error;
    auto shipped = TableSizes::load(PB_TEST_DATA_DIR, error);
    ASSERT_TRUE(shipped.has_value()) << error;
    EXPECT_GT(shipped->shopSlots, 0u);
    EXPECT_FALSE(TableSizes::load("/nonexistent", error).has_value());
}
