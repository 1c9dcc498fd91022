#pragma once
// The player's profile while the game runs: identity and login keys, the three currencies, experience
// and stage progress, the weapon inventory and decks, lobby choices and reward timers. One long-lived
// component, reached through Main::m_UserData. The server holds the authoritative copy: the login reply
// fills the profile through the Load...State readers, and SaveData sends it back.
//
// Part of the progress lives on table records (item counts, pet ranks and cards, quest counters, shop
// purchase counts, skill rune choices); the operations and state strings below read and write those
// records through Main::m_GameTableManager.
//
// State strings. Every Create...State writer returns the text the server stores; every Load...State
// reader takes such a text and returns true when it was applied. A reader given the empty text changes
// nothing and returns true. A reader checks the whole text first (entry counts, that every entry is a
// number of its width, the size limit kMaxStateTextLength, that every table slot it touches holds a
// record); if anything is wrong it logs the reason, changes nothing at all and returns false. A number
// the game never writes but that parses (a rune choice, deck, language or selected pet out of range, a
// weapon kind the table lacks) does not lock the player out: it loads as its safe default (see
// CharInfoState::ApplySafeDefaults; such a weapon is kept as it is) with a logged warning. Jewels and
// weapon experience are read as 64-bit numbers.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/guard/Guarded.h"
#include "engine/platform/Platform.h"
#include "engine/tween/TweenManager.h"
#include "game/core/RegisteredComponent.h"
#include "game/profile/WeaponData.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

struct YesNoWindowElement;

// The texts of one save request, in the order the request sends them: (save key, state string).
using ProfileSaveState = std::vector<std::pair<std::string, std::string>>;

// What a change of a currency or of the battle points tells the displays that follow it.
struct ProfileChange {
    // Made by an Add...: the point and jewel displays pulse, the battle-point bar shows its gain effect.
    bool gain = false;
};

class UserData : public RegisteredComponent {
  public:
    static constexpr int kMaxBP = 5;
    static constexpr double kBPRegenSeconds = 300;
    static constexpr int kDeckCount = 5;
    static constexpr int kDeckSlots = 5;
    static constexpr int kDeckEntries = kDeckCount * kDeckSlots;
    static constexpr int kCharInfoFields = 26;
    static constexpr int kCharInfoRequiredFields = 15;
    static constexpr size_t kMaxStateTextLength = 1 << 20;

    // Start values; the language index follows the current engine's system language (English when no
    // engine is running). Installs the profile's language as the one the numbered texts show
    // (ErrorList) and follows the confirmed messages that change the profile (saves on the exit
    // questions, the stage move of ResetStageIndex); both act on the profile in Main::m_UserData.
    UserData();

    // --- Change signals -----------------------------------------------------------------------------
    // The profile announces its changes here and the windows that show them subscribe, so the profile
    // includes none of the layers above it. One per process, like the registry: every profile
    // announces on them and a window subscribes once, whatever profile comes and goes.
    static inline engine::Signal<ProfileChange> m_PointChanged;
    static inline engine::Signal<ProfileChange> m_JewelChanged;
    static inline engine::Signal<ProfileChange> m_BPChanged;
    // MoveToStage chose another normal stage.
    static inline engine::Signal<> m_CurStageMoved;

    // How a save reaches the server: the server layer (game/net) installs it when it is created. It
    // starts the save exchange and returns false when there is no server layer to take it.
    using SaveHandler = bool (*)();
    static void InstallSaveHandler(SaveHandler handler) { m_SaveHandler = handler; }

    // Language index 0-5 for a system language: Korean 0, English 1, Japanese 2, Chinese simplified 3,
    // Chinese traditional 4, Spanish 5, anything else 1.
    static int32_t LanguageIndexFor(engine::SystemLanguage language);
    // The index of the current engine's system language (English when no engine is running).
    static int32_t DeviceLanguageIndex();

    // --- Currencies and counters -------------------------------------------------------------------
    void SetPoint(int64_t value);
    // No bound; a may be negative. A gain pulses the point display.
    void AddPoint(int64_t a);
    void SetJewel(int64_t value);
    // No bound. A gain pulses the jewel display.
    void AddJewel(int32_t a);
    // No bound; redraws the battle-point bar without its gain effect.
    void SetBP(int32_t value);
    // Adds, then lowers to kMaxBP; redraws the battle-point bar with its gain effect.
    void AddBattlePoint(int32_t a);
    // Credits reward points for the real time since m_LastPauseTime at the rate of the character's
    // level (normal-mob reward point / 10 per second), capped at p * 200 + 100000, and restarts the
    // accounting at now (CommonFuctions::GetRealTimeSec). Time that runs backwards credits nothing.
    // Without a level-table row for the character's level nothing changes (logged once), so the time
    // away is credited by a later call.
    void AddRewardPoint();
    // The same with the current Unix time given in whole seconds.
    void AddRewardPointAt(int32_t nowUnixSeconds);
    void SetNickName(const std::string& text);

    // One regeneration step of the battle points at the given server time (seconds since 1970 UTC):
    // one point per full 300 s since m_LastGetBPTime, capped at kMaxBP (a count above it is lowered to
    // it once a full period has passed). Returns the gauge fraction of the current 300 s to show, 1
    // when the points are exactly full, nothing when serverTime is 0 (not yet received from the
    // server).
    std::optional<float> RegenerateBattlePoint(double serverTime);
    // The same at the registry's server clock (Main::m_ServerTime).
    std::optional<float> RegenerateBattlePoint();

    // The gain pulse of a currency display: scale 1.2 at once, back to 1 in 0.2 s (quartic ease-out).
    // Cancels the display's previous pulse (previous, 0 for none) and returns the new pulse's id.
    static engine::TweenId PulseDisplay(engine::GameObject& display, engine::TweenId previous = 0);

    // --- Inventories --------------------------------------------------------------------------------
    // Hands out the next weapon id and appends a new weapon of kind k; returns it.
    WeaponData& CreateWeapon(int32_t k);
    // Removes the first weapon with this id; nothing if none.
    void RemoveWeapon(int32_t id);
    // The first weapon with this id, or null.
    WeaponData* FindWeapon(int32_t id);
    // m_CurCnt of the item slot += count (no bound). A slot without a record is logged and ignored.
    void AddItem(int32_t index, int32_t count = 1);
    // m_HaveCardCnt of the pet slot += 1. A slot without a record is logged and ignored.
    void AddPetCard(int32_t index);
    // Starts the save exchange with the server layer and returns at once. Does nothing before the login
    // has completed (m_isLoginEnd), so a half-loaded profile is never sent over the stored one.
    void SaveData();
    // Makes the normal stage current at its first sub-stage and announces it (m_CurStageMoved).
    void MoveToStage(int32_t stageIndex);
    // The state strings a save request sends, encoded now, with their save keys in request order.
    ProfileSaveState CreateSaveState() const;
    // Splits text at "," into 32-bit decimal numbers ("" gives an empty list). On a bad entry logs,
    // leaves list unchanged and returns false.
    static bool DotSplit(std::vector<int32_t>& list, const std::string& text);

    // --- State strings ------------------------------------------------------------------------------
    std::string CreateCharInfoString() const;
    bool LoadMyCharInfoState(const std::string& _ServerStatString);
    std::string CreatePetCurRankState() const;
    bool LoadPetCurRankState(const std::string& _ServerStatString);
    std::string CreatePetCurPetCardCntState() const;
    bool LoadPetCurPetCardCntState(const std::string& _ServerStatString);
    std::string CreateInvenItemCntState() const;
    bool LoadInvenItemCntState(const std::string& _ServerStatString);
    // Read only: the server keeps the shop purchase counts.
    bool LoadShopItemBuyState(const std::string& _ServerStatString);
    std::string CreateWeaponDeckState() const;
    bool LoadWeaponDeckState(const std::string& _ServerStatString);
    std::string CreateWeaponInvenState() const;
    // Appends the weapons of the text to m_WeaponInven (it does not clear it first).
    bool LoadWeaponInvenState(const std::string& _ServerStatString);
    std::string CreateQuestValueState() const;
    bool LoadQuestValueState(const std::string& _ServerStatString);
    std::string CreateQuestGetValueState() const;
    bool LoadQuestGetValueState(const std::string& _ServerStatString);

    // --- Identity -----------------------------------------------------------------------------------
    std::string m_NickName;
    std::string m_ID;
    int32_t m_RecomCode = 0;
    std::string m_SecurityCode;
    int32_t iLoginKey = -1;
    int32_t m_SelectedLanguageIndex = 1;
    // A language given on the command line (0-5; -1 none): it wins over the saved profile's, so a
    // preview shows the language asked for.
    int32_t m_LanguageOverride = -1;
    bool m_isLoginEnd = false;
    std::string LimitEnterBundleVersion;

    // --- Currencies, progress and choices -----------------------------------------------------------
    engine::GuardedLong m_Point = 0;
    engine::GuardedLong m_HaveJewel = 0;
    engine::GuardedLong m_CurExp = 0;
    engine::GuardedInt m_SelectedPetIndex = -1;
    engine::GuardedInt m_SelectedWeaponDeckIndex = 0;
    engine::GuardedInt m_CurStageIndex = 0;
    engine::GuardedInt m_MaxClearStageIndex = 0;
    engine::GuardedInt m_MaxClearBossStageIndex = 0;
    engine::GuardedInt m_CurBossStageIndex = 0;  // not saved
    engine::GuardedInt m_LobbyCharIndex = 5;
    engine::GuardedInt m_LobbyBGIndex = 82;
    engine::GuardedInt m_CurBP = 0;
    engine::GuardedInt m_CurSubStageIndex = 0;
    engine::GuardedInt m_CurMonsterSpawnCnt = 0;  // not saved
    int32_t m_PetGiftCnt = 0;
    // Entry d * kDeckSlots + s is slot s of deck d (slot 0 the main weapon); a weapon id, and an id no
    // owned weapon has is an empty slot.
    std::array<int32_t, kDeckEntries> m_WeaponDeckList{};
    engine::GuardedInt m_LastMakeWeaponID = 0;
    int32_t m_LastPauseTime = 0;  // Unix seconds of the last reward-point accounting
    engine::GuardedInt m_GetPauseTimeRewardPoint = 0;
    int32_t m_SpawnRankingBoss2Index = 0;  // not saved
    int32_t m_SpawnRankingBoss2Level = 0;  // not saved
    int32_t m_iWeek = 0;
    int32_t m_iWeekEndTime = 0;
    double m_LastGetAdsTime = 0;  // server time
    engine::GuardedInt m_NextGetLevelReward = 5;
    double m_LastGetBPTime = 0;  // server time
    int32_t m_FaceBookRubyEventState = 0;
    std::string m_SaveGoogleID;
    std::string m_GoogleID;
    std::string m_GoogleUserNickName;
    int32_t m_LastSummonWeaponIndex = 0;
    // The weapons owned, in the order obtained. Shared so a window holding a weapon keeps a valid one
    // when it is removed from the inventory.
    std::vector<std::shared_ptr<WeaponData>> m_WeaponInven;
    engine::Label* m_NickNameLabel = nullptr;

  private:
    int32_t CharacterLevel() const;
    void OnMessageConfirmed(const YesNoWindowElement& message);
    static int32_t CurrentUnixSeconds();

    static inline SaveHandler m_SaveHandler = nullptr;
};
