#pragma once
// The character information state string: 26 comma-separated fields, always all 26 when written.
// Fields 0-14 are required; 15-25 are optional so texts of older versions with fewer fields still
// load (a missing one keeps the profile's value); fields beyond 25 are ignored.
//
//   0 points (64-bit)          9 selected pet            18 battle points
//   1 jewels (64-bit)         10 active weapon deck      19 last advertisement time (64-bit float)
//   2 current stage           11 pet gift gauge          20 next level-reward level
//   3 experience (64-bit)     12 language                21 battle-point time base (64-bit float)
//   4 reserved, "0"           13 last weapon id          22 highest boss stage cleared
//   5-8 rune choice of        14 last reward time        23 lobby character
//       skills 0-3            15 uncollected reward pts  24 lobby background
//                             16 highest stage cleared   25 social event state
//                             17 current sub-stage
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class CharInfoState {
  public:
    static constexpr int kFieldCount = 26;
    static constexpr int kRequiredFields = 15;
    static constexpr int kSkillCount = 4;

    int64_t point = 0;
    int64_t jewel = 0;
    int32_t curStage = 0;
    int64_t exp = 0;
    std::array<int32_t, kSkillCount> runeChoice{};
    int32_t selectedPet = -1;
    int32_t weaponDeck = 0;
    int32_t petGiftCnt = 0;
    int32_t language = 1;
    int32_t lastWeaponId = 0;
    int32_t lastPauseTime = 0;
    std::optional<int32_t> rewardPoint;
    std::optional<int32_t> maxClearStage;
    std::optional<int32_t> curSubStage;
    std::optional<int32_t> battlePoint;
    std::optional<double> lastAdsTime;
    std::optional<int32_t> nextLevelReward;
    std::optional<double> bpTimeBase;
    std::optional<int32_t> maxClearBossStage;
    std::optional<int32_t> lobbyChar;
    std::optional<int32_t> lobbyBG;
    std::optional<int32_t> socialEventState;

    // Reads a text; on a missing required field, a field that is not a number of its width or an index
    // out of its range (language 0-5, deck 0-4, rune choice -1..3, selected pet from -1) stores the
    // reason in error and returns nothing.
    static std::optional<CharInfoState> Parse(std::string_view text, std::string& error);
    // All 26 fields, every optional one included (an unset one is written as 0).
    std::string Write() const;
};
