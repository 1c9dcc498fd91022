#include "game/profile/CharInfoState.h"

#include <vector>

#include "game/profile/StateText.h"

namespace {

class FieldReader {
  public:
    FieldReader(std::vector<std::string_view> pieces, std::string& error)
        : pieces_(std::move(pieces)), error_(error) {}

    size_t count() const { return pieces_.size(); }
    bool ok() const { return error_.empty(); }

    int32_t Int(int index, int32_t low = INT32_MIN, int32_t high = INT32_MAX) {
        if (!ok()) return 0;
        auto value = StateText::ParseInt32(pieces_[index]);
        if (!value) return Fail(index, "is not a 32-bit number"), 0;
        if (*value < low || *value > high) return Fail(index, "is out of range"), 0;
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
        if (static_cast<size_t>(index) >= count()) return std::nullopt;
        return Int(index);
    }
    std::optional<double> OptionalDouble(int index) {
        if (static_cast<size_t>(index) >= count()) return std::nullopt;
        return Double(index);
    }

  private:
    void Fail(int index, const char* reason) {
        error_ = "field " + std::to_string(index) + " \"" + std::string(pieces_[index].substr(0, 32)) +
                 "\" " + reason;
    }

    std::vector<std::string_view> pieces_;
    std::string& error_;
};

}  // namespace

std::optional<CharInfoState> CharInfoState::Parse(std::string_view text, std::string& error) {
    error.clear();
    FieldReader fields(StateText::Split(text, ','), error);
    if (fields.count() < kRequiredFields) {
        error = "has " + std::to_string(fields.count()) + " fields, needs at least " +
                std::to_string(kRequiredFields);
        return std::nullopt;
    }
    CharInfoState state;
    state.point = fields.Long(0);
    state.jewel = fields.Long(1);
    state.curStage = fields.Int(2, 0);
    state.exp = fields.Long(3);
    fields.Int(4);  // reserved
    for (int skill = 0; skill < kSkillCount; ++skill) state.runeChoice[skill] = fields.Int(5 + skill, -1, 3);
    state.selectedPet = fields.Int(9, -1);
    state.weaponDeck = fields.Int(10, 0, 4);
    state.petGiftCnt = fields.Int(11);
    state.language = fields.Int(12, 0, 5);
    state.lastWeaponId = fields.Int(13, 0);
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
    if (!fields.ok()) return std::nullopt;
    return state;
}

std::string CharInfoState::Write() const {
    auto number = [](int64_t value) { return std::to_string(value); };
    std::vector<std::string> fields = {number(point), number(jewel), number(curStage), number(exp), "0"};
    for (int32_t rune : runeChoice) fields.push_back(number(rune));
    for (int64_t value : {int64_t{selectedPet}, int64_t{weaponDeck}, int64_t{petGiftCnt}, int64_t{language},
                          int64_t{lastWeaponId}, int64_t{lastPauseTime}, int64_t{rewardPoint.value_or(0)},
                          int64_t{maxClearStage.value_or(0)}, int64_t{curSubStage.value_or(0)},
                          int64_t{battlePoint.value_or(0)}})
        fields.push_back(number(value));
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
