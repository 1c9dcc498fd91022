/*
 * Moves profile state between its text form and the live UserData and table records. The character
 * text goes through CharInfoState, the per-slot texts through RecordListState and the weapon decks
 * straight through StateText. The readers share one pattern: an empty text succeeds and changes
 * nothing, a fault is logged and returns false, and values are stored only after the whole text
 * has passed its checks. The selected pet and the pet ranks come from different texts, so
 * DropUnsummonedActivePet compares them once both are loaded.
 */
#include "game/profile/ProfileStates.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/profile/CharInfoState.h"
#include "game/profile/RecordListState.h"
#include "game/profile/StateText.h"
#include "game/profile/UserData.h"
#include "game/tables/GameTableManager.h"

namespace {

constexpr size_t kMaxLength = UserData::kMaxStateTextLength;

// Returns false in every case, so a reader can log and leave in one statement.
bool Fail(std::string_view name, const std::string& reason) {
    engine::Log::error(std::string(name) + " not loaded: " + reason);
    return false;
}

// A text of exactly kMaxLength characters still passes. The fault is logged here, so callers just
// return false.
bool TooLong(std::string_view name, std::string_view text) {
    if (text.size() <= kMaxLength) return false;
    Fail(name, "text longer than " + std::to_string(kMaxLength));
    return true;
}

// The empty text it returns is one that the readers accept as "change nothing", so reading it back
// does not wipe any counts.
std::string NoTables(std::string_view name) {
    engine::Log::error(std::string(name) + ": no game tables; written as the empty text");
    return {};
}

// Precondition of ApplyCharInfo, which dereferences the first four skill records without a test.
// Both a short table and a null slot count as missing.
bool SkillRecordsPresent(const GameTableManager& tables) {
    for (int skill = 0; skill < CharInfoState::kSkillCount; ++skill) {
        if (static_cast<size_t>(skill) >= tables.m_SKT.size() || !tables.m_SKT[skill]) return false;
    }
    return true;
}

// Has no failure path, so everything that can go wrong must be checked before the call; otherwise
// a profile could end up half loaded.
void ApplyCharInfo(UserData& user, GameTableManager& tables, const CharInfoState& s) {
    user.SetPoint(s.point);
    user.SetJewel(s.jewel);
    user.m_CurStageIndex = s.curStage;
    user.m_CurExp = s.exp;
    // The rune choices live in the skill records, not in UserData, which is why this state needs
    // the tables at all.
    for (int skill = 0; skill < CharInfoState::kSkillCount; ++skill)
        tables.m_SKT[skill]->m_UseRuneArrayIndex = s.runeChoice[skill];
    user.m_SelectedPetIndex = s.selectedPet;
    user.m_SelectedWeaponDeckIndex = s.weaponDeck;
    user.m_PetGiftCnt = s.petGiftCnt;
    // An override of 0 or more wins over the stored language; a negative one means there is no
    // override.
    user.m_SelectedLanguageIndex = user.m_LanguageOverride >= 0 ? user.m_LanguageOverride : s.language;
    user.m_LastMakeWeaponID = s.lastWeaponId;
    user.m_LastPauseTime = s.lastPauseTime;
    // From here on the fields are optional: one that the text did not have leaves the user's
    // current value alone rather than setting it to 0.
    if (s.rewardPoint) user.m_GetPauseTimeRewardPoint = *s.rewardPoint;
    if (s.maxClearStage) user.m_MaxClearStageIndex = *s.maxClearStage;
    if (s.curSubStage) user.m_CurSubStageIndex = *s.curSubStage;
    if (s.battlePoint) user.SetBP(*s.battlePoint);
    if (s.lastAdsTime) user.m_LastGetAdsTime = *s.lastAdsTime;
    if (s.nextLevelReward) user.m_NextGetLevelReward = *s.nextLevelReward;
    if (s.bpTimeBase) user.m_LastGetBPTime = *s.bpTimeBase;
    if (s.maxClearBossStage) user.m_MaxClearBossStageIndex = *s.maxClearBossStage;
    if (s.lobbyChar) user.m_LobbyCharIndex = *s.lobbyChar;
    if (s.lobbyBG) user.m_LobbyBGIndex = *s.lobbyBG;
    if (s.socialEventState) user.m_FaceBookRubyEventState = *s.socialEventState;
}

// A count the game never writes below zero (pet ranks and cards) loads as 0, logged.
int32_t NotBelowZero(const char* state, int slot, int32_t value) {
    if (value >= 0) return value;
    engine::Log::warning(std::string(state) + ": pet " + std::to_string(slot) + " holds " +
                         std::to_string(value) + "; loaded as 0");
    return 0;
}

}  // namespace

// Unlike the table-based writers, this one still produces a full text without tables: each missing
// skill record is logged and its rune choice written as -1, while the rest comes from user.
std::string ProfileStates::WriteCharInfo(const UserData& user, const GameTableManager* tables) {
    CharInfoState s;
    s.point = user.m_Point;
    s.jewel = user.m_HaveJewel;
    s.curStage = user.m_CurStageIndex;
    s.exp = user.m_CurExp;
    for (int skill = 0; skill < CharInfoState::kSkillCount; ++skill) {
        // The order of the tests matters: the manager, then the table size, then the record, each
        // making the next one valid to evaluate.
        bool present = tables && static_cast<size_t>(skill) < tables->m_SKT.size() && tables->m_SKT[skill];
        if (!present) engine::Log::error("MyCharInfoState: no skill record " + std::to_string(skill));
        s.runeChoice[skill] = present ? tables->m_SKT[skill]->m_UseRuneArrayIndex : -1;
    }
    s.selectedPet = user.m_SelectedPetIndex;
    s.weaponDeck = user.m_SelectedWeaponDeckIndex;
    s.petGiftCnt = user.m_PetGiftCnt;
    s.language = user.m_SelectedLanguageIndex;
    s.lastWeaponId = user.m_LastMakeWeaponID;
    s.lastPauseTime = user.m_LastPauseTime;
    // Every optional field is set from here down, so Write puts out the user's real values and not
    // its 0 for unset ones.
    s.rewardPoint = user.m_GetPauseTimeRewardPoint;
    s.maxClearStage = user.m_MaxClearStageIndex;
    s.curSubStage = user.m_CurSubStageIndex;
    s.battlePoint = user.m_CurBP;
    s.lastAdsTime = user.m_LastGetAdsTime;
    s.nextLevelReward = user.m_NextGetLevelReward;
    s.bpTimeBase = user.m_LastGetBPTime;
    s.maxClearBossStage = user.m_MaxClearBossStageIndex;
    s.lobbyChar = user.m_LobbyCharIndex;
    s.lobbyBG = user.m_LobbyBGIndex;
    s.socialEventState = user.m_FaceBookRubyEventState;
    return s.Write();
}

// Runs in a fixed order: length, parse, skill records, safe defaults, apply. Only the last step
// touches user or the tables, so a false return leaves both as they were.
bool ProfileStates::ReadCharInfo(UserData& user, GameTableManager* tables, std::string_view text) {
    constexpr std::string_view name = "MyCharInfoState";
    if (text.empty()) return true;
    if (TooLong(name, text)) return false;
    std::string error;
    auto state = CharInfoState::Parse(text, error);
    if (!state) return Fail(name, error);
    // Tested before the defaults because the next step reads the pet table's size through tables.
    if (!tables || !SkillRecordsPresent(*tables)) return Fail(name, "the four skill records are missing");
    // Values the game never writes (an older table, an edited store) load as safe defaults, so the
    // player can still log in and play.
    for (const std::string& note : state->ApplySafeDefaults(static_cast<int32_t>(tables->m_PET.size()),
                                                            UserData::DeviceLanguageIndex()))
        engine::Log::warning(std::string(name) + ": " + note);
    // Values replaced above do not make the read fail; each one only leaves a warning in the log.
    ApplyCharInfo(user, *tables, *state);
    return true;
}

// Needs the pet ranks already loaded: run before ReadPetRanks, it would judge the selection by old
// ranks and could drop a pet that the text shows as summoned.
void ProfileStates::DropUnsummonedActivePet(UserData& user, const GameTableManager* tables) {
    const int selected = user.m_SelectedPetIndex;
    if (!tables || selected < 0) return;
    // The selection can lie past the table, for instance when the pet table is empty and only the
    // lower bound was checked on loading. That case and an empty slot both give null and are
    // treated as not summoned.
    const PetTable* pet =
        static_cast<size_t>(selected) < tables->m_PET.size() ? tables->m_PET[selected].get() : nullptr;
    if (pet && pet->m_CurRank > 0) return;
    engine::Log::warning("MyCharInfoState: selected pet " + std::to_string(selected) +
                         " was never summoned; loaded as no pet (-1)");
    user.m_SelectedPetIndex = -1;
}

std::string ProfileStates::WritePetRanks(const GameTableManager* tables) {
    if (!tables) return NoTables("PetCurRankState");
    return RecordListState::Write(tables->m_PET, "PetCurRankState",
                                  [](const PetTable& pet) { return int64_t{pet.m_CurRank}; });
}

// The empty text is tested before the tables, so it succeeds even without them.
bool ProfileStates::ReadPetRanks(GameTableManager* tables, std::string_view text) {
    if (text.empty()) return true;
    if (!tables) return Fail("PetCurRankState", "no game tables");
    // Count::Any lets the text and the pet table differ in length: 3 entries for 5 pets set slots
    // 0-2 and keep the ranks of slots 3 and 4.
    return RecordListState::Read(text, tables->m_PET, "PetCurRankState", RecordListState::Count::Any,
                                 kMaxLength, [](PetTable& pet, int32_t value) {
                                     // Runs only after the whole text has passed, so a negative
                                     // rank is corrected on its own and does not reject the other
                                     // entries. The warning names the pet by its m_Index.
                                     pet.m_CurRank = NotBelowZero("PetCurRankState", pet.m_Index, value);
                                 });
}

std::string ProfileStates::WritePetCards(const GameTableManager* tables) {
    if (!tables) return NoTables("PetCurPetCardCntState");
    return RecordListState::Write(tables->m_PET, "PetCurPetCardCntState",
                                  [](const PetTable& pet) { return int64_t{pet.m_HaveCardCnt}; });
}

// Follows the same rules as ReadPetRanks but fills another field of the same records, so the two
// can be read in either order.
bool ProfileStates::ReadPetCards(GameTableManager* tables, std::string_view text) {
    if (text.empty()) return true;
    if (!tables) return Fail("PetCurPetCardCntState", "no game tables");
    return RecordListState::Read(text, tables->m_PET, "PetCurPetCardCntState", RecordListState::Count::Any,
                                 kMaxLength, [](PetTable& pet, int32_t value) {
                                     pet.m_HaveCardCnt =
                                         NotBelowZero("PetCurPetCardCntState", pet.m_Index, value);
                                 });
}

// Entries carry no item number; the slot order of the item table is what ties a count to its item,
// here and in ReadItemCounts.
std::string ProfileStates::WriteItemCounts(const GameTableManager* tables) {
    if (!tables) return NoTables("InvenItemCntState");
    return RecordListState::Write(tables->m_ITM, "InvenItemCntState",
                                  [](const ItemTable& item) { return int64_t{item.m_CurCnt}; });
}

bool ProfileStates::ReadItemCounts(GameTableManager* tables, std::string_view text) {
    if (text.empty()) return true;
    if (!tables) return Fail("InvenItemCntState", "no game tables");
    // A text with more entries than items is refused whole: 6 entries for 5 slots change nothing.
    // With 4 entries, slots 0-3 are set and slot 4 keeps its count.
    return RecordListState::Read(text, tables->m_ITM, "InvenItemCntState",
                                 RecordListState::Count::AtMostSlots, kMaxLength,
                                 [](ItemTable& item, int32_t value) { item.m_CurCnt = value; });
}

bool ProfileStates::ReadShopBuyCounts(GameTableManager* tables, std::string_view text) {
    if (text.empty()) return true;
    if (!tables) return Fail("ShopItemBuyState", "no game tables");
    // The opposite rule to the item counts: 4 entries for 5 shop slots fail, while 6 set all five
    // and the last entry is ignored. An empty text has already returned true above, so it does not
    // fail this rule.
    return RecordListState::Read(text, tables->m_SHT, "ShopItemBuyState",
                                 RecordListState::Count::AtLeastSlots, kMaxLength,
                                 [](ShopTable& shop, int32_t value) { shop.m_BuyCnt = value; });
}

std::string ProfileStates::WriteQuestValues(const GameTableManager* tables) {
    if (!tables) return NoTables("QuestValue");
    return RecordListState::Write(tables->m_QST, "QuestValue",
                                  [](const QuestTable& quest) { return int64_t{quest.m_CurQuestValue}; });
}

// Count::Any keeps the current value of quests beyond the end of a shorter text.
bool ProfileStates::ReadQuestValues(GameTableManager* tables, std::string_view text) {
    if (text.empty()) return true;
    if (!tables) return Fail("QuestValue", "no game tables");
    return RecordListState::Read(text, tables->m_QST, "QuestValue", RecordListState::Count::Any, kMaxLength,
                                 [](QuestTable& quest, int32_t value) { quest.m_CurQuestValue = value; });
}

// Shares the quest table with WriteQuestValues but covers m_GetQuestValue; the two texts are
// independent and neither reader touches the other's field.
std::string ProfileStates::WriteQuestGetValues(const GameTableManager* tables) {
    if (!tables) return NoTables("QuestGetValue");
    return RecordListState::Write(tables->m_QST, "QuestGetValue",
                                  [](const QuestTable& quest) { return int64_t{quest.m_GetQuestValue}; });
}

bool ProfileStates::ReadQuestGetValues(GameTableManager* tables, std::string_view text) {
    if (text.empty()) return true;
    if (!tables) return Fail("QuestGetValue", "no game tables");
    return RecordListState::Read(text, tables->m_QST, "QuestGetValue", RecordListState::Count::Any,
                                 kMaxLength,
                                 [](QuestTable& quest, int32_t value) { quest.m_GetQuestValue = value; });
}

std::string ProfileStates::WriteWeaponDecks(const UserData& user) {
    // The iterator pair copies the entries into the 64-bit list that JoinNumbers takes.
    return StateText::JoinNumbers({user.m_WeaponDeckList.begin(), user.m_WeaponDeckList.end()});
}

// Needs no tables, as the decks are kept in user. The list is parsed into a temporary first, so a
// failed read leaves the current decks in place.
bool ProfileStates::ReadWeaponDecks(UserData& user, std::string_view text) {
    constexpr std::string_view name = "WeaponDeckState";
    if (text.empty()) return true;
    if (TooLong(name, text)) return false;
    size_t bad = 0;
    // Parses every entry, including those past kDeckEntries, so a bad number in the surplus still
    // fails the text.
    auto numbers = StateText::ParseInt32List(StateText::SplitList(text), bad);
    if (!numbers) return Fail(name, "entry " + std::to_string(bad) + " is not a 32-bit number");
    // A short list fails rather than filling part of the decks; this also keeps copy_n below from
    // reading past the end of numbers.
    if (numbers->size() < UserData::kDeckEntries)
        return Fail(name, std::to_string(numbers->size()) + " entries, needs " +
                              std::to_string(UserData::kDeckEntries));
    // Entries beyond kDeckEntries are ignored.
    std::copy_n(numbers->begin(), UserData::kDeckEntries, user.m_WeaponDeckList.begin());
    return true;
}
