#include "server/core/StateValidator.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "game/profile/StateText.h"

namespace {

using Reason = std::optional<std::string>;

Reason tooLong(std::string_view text) {
    if (text.size() <= StateValidator::kMaxLength) return std::nullopt;
    return "longer than " + std::to_string(StateValidator::kMaxLength) + " characters";
}

// Calls `visit(piece, index)` for every piece between separators ("" is one empty piece) until one
// gives a reason. A save checks thousands of pieces, so none of them is copied or collected.
template <class Visit>
Reason forEachPiece(std::string_view text, char separator, Visit&& visit) {
    size_t start = 0;
    for (size_t index = 0;; ++index) {
        const size_t end = text.find(separator, start);
        const std::string_view piece =
            end == std::string_view::npos ? text.substr(start) : text.substr(start, end - start);
        if (Reason reason = visit(piece, index)) return reason;
        if (end == std::string_view::npos) return std::nullopt;
        start = end + 1;
    }
}

// Counts the entries of a comma list of 32-bit numbers, or names the first bad one.
Reason countInt32List(std::string_view text, size_t& entries) {
    entries = 0;
    return forEachPiece(text, ',', [&entries](std::string_view piece, size_t index) -> Reason {
        ++entries;
        if (StateText::ParseInt32(piece)) return std::nullopt;
        return "entry " + std::to_string(index) + " is not a 32-bit number";
    });
}

enum class Kind { Int32, Int64, Double };

struct FieldRule {
    Kind kind;
    int64_t low;
    int64_t high;
};

constexpr int64_t kMin32 = INT32_MIN;
constexpr int64_t kMax32 = INT32_MAX;

Reason checkField(std::string_view piece, const FieldRule& rule, int index) {
    // The field's name is only made for a refusal: a save checks hundreds of fields.
    auto refusal = [index](const char* what) { return Reason{"field " + std::to_string(index) + what}; };
    if (rule.kind == Kind::Double)
        return StateText::ParseDouble(piece) ? Reason{} : refusal(" is not a finite number");
    std::optional<int64_t> value = StateText::ParseInt64(piece);
    if (rule.kind == Kind::Int32 && value && (*value < kMin32 || *value > kMax32)) value.reset();
    if (!value)
        return refusal(rule.kind == Kind::Int64 ? " is not a 64-bit number" : " is not a 32-bit number");
    if (*value < rule.low || *value > rule.high) return refusal(" is out of range");
    return std::nullopt;
}

}  // namespace

std::optional<std::string> StateValidator::checkCharInfo(std::string_view text) const {
    if (text.empty()) return std::nullopt;
    if (Reason reason = tooLong(text)) return reason;
    std::vector<std::string_view> fields = StateText::Split(text, ',');
    if (fields.size() < 15) return "has " + std::to_string(fields.size()) + " fields, needs at least 15";
    const int64_t lastPet = tables_.petSlots > 0 ? static_cast<int64_t>(tables_.petSlots) - 1 : kMax32;
    const FieldRule int32{Kind::Int32, kMin32, kMax32};
    const FieldRule rune{Kind::Int32, -1, 3};
    const FieldRule int64{Kind::Int64, INT64_MIN, INT64_MAX};
    // Points, jewels and experience are 64-bit: the game reads them back at full width.
    const FieldRule rules[26] = {
        int64,                       // 0 points
        int64,                       // 1 jewels
        {Kind::Int32, 0, kMax32},    // 2 current stage
        int64,                       // 3 experience
        int32,                       // 4 reserved
        rune,                        // 5 rune of skill 0
        rune,                        // 6 rune of skill 1
        rune,                        // 7 rune of skill 2
        rune,                        // 8 rune of skill 3
        {Kind::Int32, -1, lastPet},  // 9 selected pet
        {Kind::Int32, 0, 4},         // 10 active weapon deck
        int32,                       // 11 pet gift gauge
        {Kind::Int32, 0, 5},         // 12 language
        {Kind::Int32, 0, kMax32},    // 13 last weapon id
        int32,                       // 14 last reward accounting time
        int32,                       // 15 uncollected reward points
        int32,                       // 16 highest stage cleared
        int32,                       // 17 current sub-stage
        int32,                       // 18 battle points
        {Kind::Double, 0, 0},        // 19 last advertisement time
        int32,                       // 20 next level reward level
        {Kind::Double, 0, 0},        // 21 battle point time base
        int32,                       // 22 highest boss stage cleared
        int32,                       // 23 lobby character
        int32,                       // 24 lobby background
        int32                        // 25 social event state
    };
    const size_t checked = fields.size() < 26 ? fields.size() : 26;
    for (size_t i = 0; i < checked; ++i) {
        if (Reason reason = checkField(fields[i], rules[i], static_cast<int>(i))) return reason;
    }
    return std::nullopt;
}

std::optional<std::string> StateValidator::checkRecordList(std::string_view text) const {
    if (text.empty()) return std::nullopt;
    if (Reason reason = tooLong(text)) return reason;
    size_t entries = 0;
    return countInt32List(text, entries);
}

std::optional<std::string> StateValidator::checkItemCounts(std::string_view text) const {
    if (text.empty()) return std::nullopt;
    if (Reason reason = tooLong(text)) return reason;
    size_t entries = 0;
    if (Reason reason = countInt32List(text, entries)) return reason;
    if (entries > tables_.itemSlots)
        return std::to_string(entries) + " entries for " + std::to_string(tables_.itemSlots) + " item slots";
    return std::nullopt;
}

std::optional<std::string> StateValidator::checkWeaponDecks(std::string_view text) const {
    if (text.empty()) return std::nullopt;
    if (Reason reason = tooLong(text)) return reason;
    size_t entries = 0;
    if (Reason reason = countInt32List(text, entries)) return reason;
    if (entries < kDeckEntries)
        return std::to_string(entries) + " entries, needs " + std::to_string(kDeckEntries);
    return std::nullopt;
}

std::optional<std::string> StateValidator::checkWeaponInven(std::string_view text) const {
    if (text.empty()) return std::nullopt;
    if (Reason reason = tooLong(text)) return reason;
    const int64_t lastKind = tables_.weaponSlots > 0 ? static_cast<int64_t>(tables_.weaponSlots) - 1 : kMax32;
    // Experience is 64-bit, as the game reads it.
    const FieldRule rules[4] = {{Kind::Int32, kMin32, kMax32},
                                {Kind::Int32, 0, lastKind},
                                {Kind::Int64, INT64_MIN, INT64_MAX},
                                {Kind::Int32, kMin32, kMax32}};
    return forEachPiece(text, '|', [&rules](std::string_view record, size_t r) -> Reason {
        if (record.size() <= 1) return std::nullopt;  // the reader skips these
        auto name = [r] { return "record " + std::to_string(r); };
        const size_t fields = static_cast<size_t>(std::count(record.begin(), record.end(), ',')) + 1;
        if (fields < 4) return name() + " has " + std::to_string(fields) + " fields, needs 4";
        return forEachPiece(record, ',', [&](std::string_view field, size_t i) -> Reason {
            if (i >= 4) return std::nullopt;
            if (Reason reason = checkField(field, rules[i], static_cast<int>(i)))
                return name() + " " + *reason;
            return std::nullopt;
        });
    });
}

std::optional<std::string> StateValidator::check(const ProfileStrings& p) const {
    struct Entry {
        const char* key;
        Reason reason;
    };
    const Entry entries[] = {{"MyCharInfoState", checkCharInfo(p.charInfo)},
                             {"PetCurRankState", checkRecordList(p.petRank)},
                             {"PetCurPetCardCntState", checkRecordList(p.petCard)},
                             {"InvenItemCntState", checkItemCounts(p.itemCount)},
                             {"WeaponDeckState", checkWeaponDecks(p.weaponDeck)},
                             {"WeaponInvenState", checkWeaponInven(p.weaponInven)},
                             {"QuestValue", checkRecordList(p.questValue)},
                             {"QuestGetValue", checkRecordList(p.questGetValue)}};
    for (const Entry& entry : entries) {
        if (entry.reason) return std::string(entry.key) + " " + *entry.reason;
    }
    return std::nullopt;
}
