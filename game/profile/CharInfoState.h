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
#include <vector>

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

    // Reads a text; on a missing required field or a field that is not a number of its width stores
    // the reason in error and returns nothing. Ranges are the reader's to check (ProfileStates).
    static std::optional<CharInfoState> Parse(std::string_view text, std::string& error);
    // Replaces every value the game never writes by its safe default: a rune choice outside -1..3 by
    // -1 (none), a deck outside 0..4 by 0, a language outside 0..5 by deviceLanguage, a selected pet
    // below -1 or at petSlots and above by -1 (none; petSlots 0 checks only the lower bound), a
    // negative current stage or last weapon id by 0. Returns one line per value replaced.
    std::vector<std::string> ApplySafeDefaults(int32_t petSlots, int32_t deviceLanguage);
    // All 26 fields, every optional one included (an unset one is written as 0).
    std::string Write() const;
};
