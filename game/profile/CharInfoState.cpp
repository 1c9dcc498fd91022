/*
 * Converts the character state between its comma-separated text and a CharInfoState. Parse splits
 * the text and pulls the fields by position through a FieldReader, which shares one error string
 * with Parse: the first bad field fills it and turns the later reads into no-ops. Write puts the
 * fields back in the same positions, so the two must change together. Parse checks only that the
 * fields are numbers; ApplySafeDefaults is a separate step that a caller runs on the parsed state
 * to bring values into range.
 */
#include "game/profile/CharInfoState.h"

#include <vector>

#include "game/profile/StateText.h"

namespace {

// Reads numbers by field position and keeps the first failure. An empty error string means no
// failure so far, so a caller can read a whole row of fields and test ok() once at the end.
class FieldReader {
  public:
    // The error string must be empty here, or every read returns 0 without parsing. It is held by
    // reference and must outlive the reader, as must the text behind the pieces.
    FieldReader(std::vector<std::string_view> pieces, std::string& error)
        : pieces_(std::move(pieces)), error_(error) {}

    size_t count() const { return pieces_.size(); }
    bool ok() const { return error_.empty(); }

    // The index must be below count(), as it is not checked here. The 0 returned after a failure
    // is only a filler; ok() tells it from a real 0.
    int32_t Int(int index) {
        if (!ok()) return 0;
        auto value = StateText::ParseInt32(pieces_[index]);
        if (!value) return Fail(index, "is not a 32-bit number"), 0;
        return *value;
    }
    int64_t Long(int index) {
        if (!ok()) return 0;
        auto value = StateText::ParseInt64(pieces_[index]);
        if (!value) return Fail(index, "is not a 64-bit number"), 0;
        return *value;
    }
    double Double(int index) {
        if (!ok()) return 0;
        auto value = StateText::ParseDouble(pieces_[index]);
        if (!value) return Fail(index, "is not a finite number"), 0;
        return *value;
    }
    // Optional fields: present only when the text has this many fields.
    std::optional<int32_t> OptionalInt(int index) {
        // With 17 fields, index 16 is read and index 17 gives nothing. A field that is there but
        // empty is not absent: it goes to Int and fails as no number.
        if (static_cast<size_t>(index) >= count()) return std::nullopt;
        return Int(index);
    }
    std::optional<double> OptionalDouble(int index) {
        if (static_cast<size_t>(index) >= count()) return std::nullopt;
        return Double(index);
    }

  private:
    // Quotes at most 32 characters of the field, so a long bad field can't flood the log.
    void Fail(int index, const char* reason) {
        error_ = "field " + std::to_string(index) + " \"" + std::string(pieces_[index].substr(0, 32)) +
                 "\" " + reason;
    }

    std::vector<std::string_view> pieces_;
    std::string& error_;
};

constexpr int32_t kLastRune = 3;
constexpr int32_t kLastDeck = 4;
constexpr int32_t kLastLanguage = 5;

// Puts fallback in place of a value outside low..high and notes it.
void DefaultOutside(int32_t& value, int32_t low, int32_t high, int32_t fallback, const std::string& what,
                    std::vector<std::string>& notes) {
    if (value >= low && value <= high) return;
    // An open upper bound prints as nothing, as in "0..".
    std::string range =
        std::to_string(low) + ".." + (high == INT32_MAX ? std::string() : std::to_string(high));
    // The note must be built before value is overwritten, as it quotes the old number: a weapon
    // deck of 7 gives "weapon deck 7 is outside 0..4; loaded as 0".
    notes.push_back(what + " " + std::to_string(value) + " is outside " + range + "; loaded as " +
                    std::to_string(fallback));
    value = fallback;
}

}  // namespace

std::vector<std::string> CharInfoState::ApplySafeDefaults(int32_t petSlots, int32_t deviceLanguage) {
    std::vector<std::string> notes;
    DefaultOutside(curStage, 0, INT32_MAX, 0, "current stage", notes);
    for (int skill = 0; skill < kSkillCount; ++skill)
        DefaultOutside(runeChoice[skill], -1, kLastRune, -1, "rune choice of skill " + std::to_string(skill),
                       notes);
    // With 20 pet slots the range is -1..19, so 20 becomes -1.
    DefaultOutside(selectedPet, -1, petSlots > 0 ? petSlots - 1 : INT32_MAX, -1, "selected pet", notes);
    DefaultOutside(weaponDeck, 0, kLastDeck, 0, "weapon deck", notes);
    DefaultOutside(petGiftCnt, 0, INT32_MAX, 0, "pet gift count", notes);
    DefaultOutside(language, 0, kLastLanguage, deviceLanguage, "language", notes);
    DefaultOutside(lastWeaponId, 0, INT32_MAX, 0, "last weapon id", notes);
    return notes;
}

std::optional<CharInfoState> CharInfoState::Parse(std::string_view text, std::string& error) {
    // Must come before the reader is used: text left over from an earlier call would count as a
    // failure.
    error.clear();
    FieldReader fields(StateText::Split(text, ','), error);
    // Guards the unchecked reads of fields 0-14 below. An empty text also ends here, since Split
    // gives one empty piece for it.
    if (fields.count() < kRequiredFields) {
        error = "has " + std::to_string(fields.count()) + " fields, needs at least " +
                std::to_string(kRequiredFields);
        return std::nullopt;
    }
    CharInfoState state;
    state.point = fields.Long(0);
    state.jewel = fields.Long(1);
    state.curStage = fields.Int(2);
    state.exp = fields.Long(3);
    // The value is dropped, but the read still makes a text with a non-number in this place fail.
    fields.Int(4);  // reserved
    for (int skill = 0; skill < kSkillCount; ++skill) state.runeChoice[skill] = fields.Int(5 + skill);
    state.selectedPet = fields.Int(9);
    state.weaponDeck = fields.Int(10);
    state.petGiftCnt = fields.Int(11);
    state.language = fields.Int(12);
    state.lastWeaponId = fields.Int(13);
    state.lastPauseTime = fields.Int(14);
    state.rewardPoint = fields.OptionalInt(15);
    state.maxClearStage = fields.OptionalInt(16);
    state.curSubStage = fields.OptionalInt(17);
    state.battlePoint = fields.OptionalInt(18);
    state.lastAdsTime = fields.OptionalDouble(19);
    state.nextLevelReward = fields.OptionalInt(20);
    state.bpTimeBase = fields.OptionalDouble(21);
    state.maxClearBossStage = fields.OptionalInt(22);
    state.lobbyChar = fields.OptionalInt(23);
    state.lobbyBG = fields.OptionalInt(24);
    state.socialEventState = fields.OptionalInt(25);
    // One test covers every read above; a state partly filled with 0 after a failure never leaves
    // this method.
    if (!fields.ok()) return std::nullopt;
    return state;
}

std::string CharInfoState::Write() const {
    auto number = [](int64_t value) { return std::to_string(value); };
    // Position is the only thing that names a field: these are 0-4, the runes 5-8, the next list
    // 9-18, then 19, 20 and 21 singly, and the last list 22-25.
    std::vector<std::string> fields = {number(point), number(jewel), number(curStage), number(exp), "0"};
    for (int32_t rune : runeChoice) fields.push_back(number(rune));
    for (int64_t value : {int64_t{selectedPet}, int64_t{weaponDeck}, int64_t{petGiftCnt}, int64_t{language},
                          int64_t{lastWeaponId}, int64_t{lastPauseTime}, int64_t{rewardPoint.value_or(0)},
                          int64_t{maxClearStage.value_or(0)}, int64_t{curSubStage.value_or(0)},
                          int64_t{battlePoint.value_or(0)}})
        fields.push_back(number(value));
    // Kept out of the integer lists because number() would cut off the fraction.
    fields.push_back(StateText::FormatDouble(lastAdsTime.value_or(0)));
    fields.push_back(number(nextLevelReward.value_or(0)));
    fields.push_back(StateText::FormatDouble(bpTimeBase.value_or(0)));
    for (int64_t value : {int64_t{maxClearBossStage.value_or(0)}, int64_t{lobbyChar.value_or(0)},
                          int64_t{lobbyBG.value_or(0)}, int64_t{socialEventState.value_or(0)}})
        fields.push_back(number(value));
    std::string text;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) text += ',';
        text += fields[i];
    }
    return text;
}
