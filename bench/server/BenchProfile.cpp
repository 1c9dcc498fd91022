/*
 * Builds synthetic but repeatable input for the server benchmarks: profile strings from fixed
 * formulas, then the save request and the form body that carry them. Nothing is random, so equal
 * table sizes give equal strings. The table sizes set the length of the pet and item lists, while
 * the other lists have fixed lengths.
 */
#include "bench/server/BenchProfile.h"

#include <algorithm>
#include <cctype>

#include "server/core/ProfileKeys.h"

namespace {

std::string numberList(size_t count, int (*valueAt)(size_t)) {
    std::string text;
    for (size_t i = 0; i < count; ++i) {
        if (i) text += ',';
        text += std::to_string(valueAt(i));
    }
    return text;
}

// 150 owned weapons: id, kind, experience, upgrade count.
std::string weaponInventory(size_t weaponSlots) {
    std::string text;
    for (size_t i = 0; i < 150; ++i) {
        if (i) text += '|';
        // The max keeps the remainder defined when the table has no weapons. With 12 slots, i = 13
        // gives 1013,1,25046,3.
        text += std::to_string(1000 + i) + ',' + std::to_string(i % std::max<size_t>(weaponSlots, 1)) + ',' +
                std::to_string(12345 + 977 * i) + ',' + std::to_string(i % 10);
    }
    return text;
}

}  // namespace

ProfileStrings BenchProfile::make(const TableSizes& tables) {
    ProfileStrings p;
    p.charInfo =
        "1523400,3120,48,9876543,0,1,-1,2,3,4,1,7,1,1149,1700000000,25,47,2,3,1700000123.5,4,1700000100.25,"
        "12,1,0,1";
    p.petRank = numberList(tables.petSlots, [](size_t i) { return static_cast<int>(i % 6); });
    p.petCard = numberList(tables.petSlots, [](size_t i) { return static_cast<int>((i * 7) % 40); });
    p.itemCount = numberList(tables.itemSlots, [](size_t i) { return static_cast<int>(i * 13 % 500); });
    // Every third slot holds an id from 1000 to 1024, all of them present in weaponInventory's
    // list; the other slots are 0.
    p.weaponDeck = numberList(25, [](size_t i) { return static_cast<int>(i % 3 == 0 ? 1000 + i : 0); });
    p.weaponInven = weaponInventory(tables.weaponSlots);
    p.questValue = numberList(17, [](size_t i) { return static_cast<int>(i * 31 % 200); });
    p.questGetValue = numberList(17, [](size_t i) { return static_cast<int>(i % 4); });
    return p;
}

Request::Members BenchProfile::saveRequest(const std::string& userId, const std::string& loginKey,
                                           const ProfileStrings& p) {
    return ProfileKeys::saveRequest(userId, loginKey, p);
}

std::string BenchProfile::formBody(const std::string& envelope) {
    static const char* kHex = "0123456789ABCDEF";
    std::string body = "data=";
    // Read as unsigned, since a negative char would be out of range for isalnum and for the index
    // into kHex. A plus sign (0x2B) becomes %2B, from the digits at 2 and 11.
    for (unsigned char c : envelope) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.') {
            body += static_cast<char>(c);
        } else {
            body += '%';
            body += kHex[c >> 4];
            body += kHex[c & 15];
        }
    }
    return body;
}
