/*
 * Keeps the running player's profile consistent: changes the counters, hands out and removes
 * weapons, credits timed rewards and turns the profile into save texts. Callers change values
 * through the Set and Add methods, which store first and then emit a signal, so displays read the
 * new value. Item and pet card counts are written to records in Main::m_GameTableManager, so those
 * operations need the tables loaded. Saving runs from SaveData through an installed handler, and
 * CreateSaveState gathers the texts. The Load methods pass the server's texts on to the state
 * readers.
 */
#include "game/profile/UserData.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "game/core/CommonFuctions.h"
#include "game/core/ErrorList.h"
#include "game/core/Main.h"
#include "game/core/MessageBoxManager.h"
#include "game/profile/ProfileStates.h"
#include "game/profile/StateText.h"
#include "game/profile/WeaponInvenState.h"
#include "game/tables/GameTableManager.h"

namespace {

// Narrows a 64-bit sum by saturating, so a count that would pass 2147483647 stops there instead of
// wrapping to a negative number. Callers must add in 64 bits first; clamping after a 32-bit
// addition would be too late.
int32_t ClampToInt32(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Looks the profile up on every call instead of capturing one, so the language source stays usable
// when Main::m_UserData is replaced or null. An empty result means there is no profile to ask.
std::optional<int32_t> RegisteredProfileLanguage() {
    if (!Main::m_UserData) return std::nullopt;
    return Main::m_UserData->m_SelectedLanguageIndex;
}

// Returns false when no profile is registered, so the caller can tell that the choice was not
// stored. The index is stored without a range check.
bool SetRegisteredProfileLanguage(int32_t index) {
    if (!Main::m_UserData) return false;
    Main::m_UserData->m_SelectedLanguageIndex = index;
    return true;
}

}  // namespace

UserData::UserData() : m_SelectedLanguageIndex(DeviceLanguageIndex()) {
    // The two functions capture no object, so the installed source does not depend on the lifetime
    // of the profile being constructed here.
    ErrorList::InstallLanguageSource({&RegisteredProfileLanguage, &SetRegisteredProfileLanguage});
    MessageBoxManager::m_Confirmed.subscribe(
        *this, [this](const YesNoWindowElement& message) { OnMessageConfirmed(message); });
}

int32_t UserData::DeviceLanguageIndex() {
    if (!engine::Engine::hasCurrent()) return LanguageIndexFor(engine::SystemLanguage::English);
    return LanguageIndexFor(engine::Engine::current().platform().systemLanguage());
}

int32_t UserData::LanguageIndexFor(engine::SystemLanguage language) {
    using engine::SystemLanguage;
    // There is no default case, so a compiler with switch warnings on can point out a newly added
    // language. The return after the switch still covers a value outside the enumeration and gives
    // English, the same index as Other.
    switch (language) {
        case SystemLanguage::Korean:
            return 0;
        case SystemLanguage::English:
            return 1;
        case SystemLanguage::Japanese:
            return 2;
        case SystemLanguage::ChineseSimplified:
            return 3;
        case SystemLanguage::ChineseTraditional:
            return 4;
        case SystemLanguage::Spanish:
            return 5;
        case SystemLanguage::Other:
            return 1;
    }
    return 1;
}

// --- Currencies and counters ----------------------------------------------------------------------

void UserData::SetPoint(int64_t value) {
    m_Point = value;
    // A plain set reports no gain even when the value rises, so displays redraw without the pulse
    // meant for earned points.
    m_PointChanged.emit({.gain = false});
}

void UserData::AddPoint(int64_t a) {
    m_Point += a;
    // Zero and negative amounts still emit, since the display must redraw after spending; only a
    // positive amount counts as a gain.
    m_PointChanged.emit({.gain = a > 0});
}

void UserData::SetJewel(int64_t value) {
    m_HaveJewel = value;
    m_JewelChanged.emit({.gain = false});
}

void UserData::AddJewel(int32_t a) {
    m_HaveJewel += a;
    m_JewelChanged.emit({.gain = a > 0});
}

void UserData::SetBP(int32_t value) {
    m_CurBP = value;
    m_BPChanged.emit({.gain = false});
}

void UserData::AddBattlePoint(int32_t a) {
    // The sum is made in 64 bits, so a large a cannot overflow before the upper bound applies.
    // With 3 points and a = 4 the sum 7 is lowered to 5. Nothing stops a negative a from taking
    // the count below zero; the clamp only keeps it within 32 bits.
    m_CurBP = ClampToInt32(std::min<int64_t>(int64_t{m_CurBP} + a, kMaxBP));
    m_BPChanged.emit({.gain = true});
}

void UserData::AddRewardPoint() {
    AddRewardPointAt(CurrentUnixSeconds());
}

// Works as a meter: each successful call credits the span since m_LastPauseTime and moves that
// mark to now, so no span is paid twice. The missing-row exit comes before the mark is touched,
// which keeps the span for a later call.
void UserData::AddRewardPointAt(int32_t nowUnixSeconds) {
    GameTableManager* tables = Main::m_GameTableManager;
    LevelTable* level = tables ? tables->Find_LVT_Table(CharacterLevel()) : nullptr;
    if (!level) {
        engine::Log::warnOnce("UserData.AddRewardPoint.level",
                              "reward points not credited: no level table row for the character's level");
        return;
    }
    // Zero means that accounting has not started. Starting it at now makes the first span 0;
    // otherwise the first call would pay for all the seconds since 1970.
    if (m_LastPauseTime == 0) m_LastPauseTime = nowUnixSeconds;
    int32_t p = level->m_iNormalMobRewardPoint;
    // A clock set backwards credits nothing instead of taking points away.
    int64_t away = std::max<int64_t>(0, int64_t{nowUnixSeconds} - m_LastPauseTime);
    // The rate uses integer division, so p = 25 pays 2 per second and p below 10 pays nothing. For
    // p = 25, 600 seconds give 1200 points, and the cap is 25 * 200 + 100000 = 105000. The cap
    // applies to the stored total, not to one call's gain.
    float gain = static_cast<float>(away) * static_cast<float>(p / 10);
    int64_t cap = int64_t{p} * 200 + 100000;
    // Compared as floats first so a huge gain never overflows the conversion to an integer.
    int64_t total =
        gain >= static_cast<float>(cap)
            ? cap
            : std::min<int64_t>(int64_t{m_GetPauseTimeRewardPoint} + static_cast<int64_t>(gain), cap);
    m_GetPauseTimeRewardPoint = ClampToInt32(total);
    m_LastPauseTime = nowUnixSeconds;
}

void UserData::SetNickName(const std::string& text) {
    m_NickName = text;
    // The label is optional: without one the name is only stored, and whoever sets m_NickNameLabel
    // later must fill in its text.
    if (m_NickNameLabel) m_NickNameLabel->setText(text);
}

std::optional<float> UserData::RegenerateBattlePoint(double serverTime) {
    // NaN must be stopped here, because it would pass through the clamp below and make the
    // conversion to an integer undefined.
    if (serverTime == 0 || !std::isfinite(serverTime)) return std::nullopt;
    // Only a full count rests; one above it (SetBP has no bound) is lowered once a period passes.
    if (m_CurBP == kMaxBP) return 1.f;
    // Whole seconds since the base; a server time before the base counts as none.
    double elapsed = std::clamp(serverTime - m_LastGetBPTime, 0.0, 1e15);
    int64_t d = static_cast<int64_t>(elapsed);
    int64_t periods = d / static_cast<int64_t>(kBPRegenSeconds);
    int64_t r = d % static_cast<int64_t>(kBPRegenSeconds);
    if (d > static_cast<int64_t>(kBPRegenSeconds)) {
        // The base moves to the start of the running period, not to now, so the seconds already
        // waited are kept. With 650 seconds elapsed, 2 points are added, r is 50 and the base
        // becomes serverTime - 50; the gauge then shows 50 / 300.
        m_LastGetBPTime = serverTime - static_cast<double>(r);
        // Periods are cut to kMaxBP before narrowing. A base still at 0 yields millions of
        // periods, of which 5 are enough to fill the count.
        AddBattlePoint(static_cast<int32_t>(std::min<int64_t>(periods, kMaxBP)));
    }
    return static_cast<float>(r) / static_cast<float>(kBPRegenSeconds);
}

std::optional<float> UserData::RegenerateBattlePoint() {
    return RegenerateBattlePoint(Main::m_ServerTime);
}

// Needs a current engine. The caller keeps the returned id and passes it as previous next time;
// without the cancel, an older tween would go on writing the scale while the new pulse runs.
engine::TweenId UserData::PulseDisplay(engine::GameObject& display, engine::TweenId previous) {
    auto& tweens = engine::Engine::current().tweens();
    if (previous != 0) tweens.cancel(previous);
    display.setLocalScale({1.2f, 1.2f, 1.f});
    return tweens.scale(display, {1.f, 1.f, 1.f}, 0.2f).ease(engine::Ease::OutQuart).id();
}

// --- Inventories ----------------------------------------------------------------------------------

WeaponData& UserData::CreateWeapon(int32_t k) {
    // Incremented before use, so a counter at 0 hands out id 1. The counter must never be lowered,
    // or a new weapon could share an id with an owned one.
    ++m_LastMakeWeaponID;
    auto weapon = std::make_shared<WeaponData>();
    weapon->m_id = m_LastMakeWeaponID;
    weapon->m_WPTIndex = k;
    m_WeaponInven.push_back(weapon);
    // The reference points at the shared object, not into the vector, so it survives later growth
    // of the inventory. It dies with the last shared owner once the weapon is removed.
    return *weapon;
}

// Deck entries holding the id are left alone; they then name no owned weapon and so count as empty
// slots.
void UserData::RemoveWeapon(int32_t id) {
    auto found = std::find_if(m_WeaponInven.begin(), m_WeaponInven.end(),
                              [id](const auto& weapon) { return weapon->m_id == id; });
    if (found != m_WeaponInven.end()) m_WeaponInven.erase(found);
}

WeaponData* UserData::FindWeapon(int32_t id) {
    for (auto& weapon : m_WeaponInven) {
        // The pointer gives no ownership: keep the shared_ptr from m_WeaponInven instead if the
        // weapon must outlive its removal.
        if (weapon->m_id == id) return weapon.get();
    }
    return nullptr;
}

void UserData::AddItem(int32_t index, int32_t count) {
    ItemTable* item = Main::m_GameTableManager ? Main::m_GameTableManager->Find_ITM_Table(index) : nullptr;
    if (!item) {
        engine::Log::error("AddItem: item slot " + std::to_string(index) + " has no record");
        return;
    }
    // A negative count takes items away, and the result may fall below zero; only the 32-bit range
    // is enforced.
    item->m_CurCnt = ClampToInt32(int64_t{item->m_CurCnt} + count);
}

void UserData::AddPetCard(int32_t index) {
    PetTable* pet = Main::m_GameTableManager ? Main::m_GameTableManager->Find_PET_Table(index) : nullptr;
    if (!pet) {
        engine::Log::error("AddPetCard: pet slot " + std::to_string(index) + " has no record");
        return;
    }
    pet->m_HaveCardCnt += 1;
}

void UserData::SaveData() {
    // Checked before the handler is called, so no exchange can start from a profile that the login
    // reply has not finished filling.
    if (!m_isLoginEnd) {
        engine::Log::info("profile not saved: the login has not completed");
        return;
    }
    // The request encodes CreateSaveState() when it is actually sent; nobody waits for it.
    if (!m_SaveHandler || !m_SaveHandler()) engine::Log::info("profile not saved: there is no server layer");
}

void UserData::MoveToStage(int32_t stageIndex) {
    m_CurStageIndex = stageIndex;
    // Both indexes are set before the signal, so a subscriber never sees the new stage with the
    // old sub-stage.
    m_CurSubStageIndex = 0;
    m_CurStageMoved.emit();
}

void UserData::OnMessageConfirmed(const YesNoWindowElement& message) {
    // Every profile instance subscribes, but only the registered one acts; otherwise one
    // confirmation could save or move several profiles.
    if (Main::m_UserData != this) return;
    switch (message.WindowType) {
        case GameMessageType::ExitGame:
        case GameMessageType::ExitApp:
            // The save is started, not awaited: the app quits in the same step.
            SaveData();
            break;
        case GameMessageType::ResetStageIndex:
            MoveToStage(message.m_TempIndex0);
            break;
        case GameMessageType::NorMessage:
        case GameMessageType::UpdateApp:
            break;
    }
}

ProfileSaveState UserData::CreateSaveState() const {
    // The keys pair each text with its place on the server, so renaming one detaches it from what
    // is stored. Shop purchase counts have a reader but no entry here, because the server keeps
    // them.
    return {
        {"MyCharInfoState", CreateCharInfoString()},
        {"PetCurRankState", CreatePetCurRankState()},
        {"PetCurPetCardCntState", CreatePetCurPetCardCntState()},
        {"InvenItemCntState", CreateInvenItemCntState()},
        {"WeaponDeckState", CreateWeaponDeckState()},
        {"WeaponInvenState", CreateWeaponInvenState()},
        {"QuestValue", CreateQuestValueState()},
        {"QuestGetValue", CreateQuestGetValueState()},
    };
}

bool UserData::DotSplit(std::vector<int32_t>& list, const std::string& text) {
    // Receives the position of the first unreadable entry for the log. The result is built apart
    // from list and moved in only when every entry parsed, replacing the old contents.
    size_t bad = 0;
    auto numbers = StateText::ParseInt32List(StateText::SplitList(text), bad);
    if (!numbers) {
        engine::Log::error("DotSplit: entry " + std::to_string(bad) + " of \"" + text.substr(0, 64) +
                           "\" is not a 32-bit number");
        return false;
    }
    list = std::move(*numbers);
    return true;
}

// --- State strings --------------------------------------------------------------------------------

std::string UserData::CreateCharInfoString() const {
    return ProfileStates::WriteCharInfo(*this, Main::m_GameTableManager);
}
bool UserData::LoadMyCharInfoState(const std::string& _ServerStatString) {
    // The table pointer is handed on without a null check, here and in the other forwarding
    // methods, so dealing with absent tables is left to the reader or writer.
    return ProfileStates::ReadCharInfo(*this, Main::m_GameTableManager, _ServerStatString);
}
std::string UserData::CreatePetCurRankState() const {
    return ProfileStates::WritePetRanks(Main::m_GameTableManager);
}
bool UserData::LoadPetCurRankState(const std::string& _ServerStatString) {
    return ProfileStates::ReadPetRanks(Main::m_GameTableManager, _ServerStatString);
}
std::string UserData::CreatePetCurPetCardCntState() const {
    return ProfileStates::WritePetCards(Main::m_GameTableManager);
}
bool UserData::LoadPetCurPetCardCntState(const std::string& _ServerStatString) {
    return ProfileStates::ReadPetCards(Main::m_GameTableManager, _ServerStatString);
}
std::string UserData::CreateInvenItemCntState() const {
    return ProfileStates::WriteItemCounts(Main::m_GameTableManager);
}
bool UserData::LoadInvenItemCntState(const std::string& _ServerStatString) {
    return ProfileStates::ReadItemCounts(Main::m_GameTableManager, _ServerStatString);
}
bool UserData::LoadShopItemBuyState(const std::string& _ServerStatString) {
    return ProfileStates::ReadShopBuyCounts(Main::m_GameTableManager, _ServerStatString);
}
std::string UserData::CreateWeaponDeckState() const {
    return ProfileStates::WriteWeaponDecks(*this);
}
bool UserData::LoadWeaponDeckState(const std::string& _ServerStatString) {
    return ProfileStates::ReadWeaponDecks(*this, _ServerStatString);
}
std::string UserData::CreateWeaponInvenState() const {
    return WeaponInvenState::Write(*this);
}
bool UserData::LoadWeaponInvenState(const std::string& _ServerStatString) {
    return WeaponInvenState::Read(*this, Main::m_GameTableManager, _ServerStatString);
}
std::string UserData::CreateQuestValueState() const {
    return ProfileStates::WriteQuestValues(Main::m_GameTableManager);
}
bool UserData::LoadQuestValueState(const std::string& _ServerStatString) {
    return ProfileStates::ReadQuestValues(Main::m_GameTableManager, _ServerStatString);
}
std::string UserData::CreateQuestGetValueState() const {
    return ProfileStates::WriteQuestGetValues(Main::m_GameTableManager);
}
bool UserData::LoadQuestGetValueState(const std::string& _ServerStatString) {
    return ProfileStates::ReadQuestGetValues(Main::m_GameTableManager, _ServerStatString);
}

// --- Helpers --------------------------------------------------------------------------------------

int32_t UserData::CharacterLevel() const {
    // Without tables the experience cannot be mapped to a level, so the character counts as level
    // 1.
    return Main::m_GameTableManager ? Main::m_GameTableManager->LevelForExp(m_CurExp) : 1;
}

int32_t UserData::CurrentUnixSeconds() {
    // Without an engine the time is 0. AddRewardPointAt then credits nothing and stores 0 as its
    // mark, so the next call starts the accounting afresh.
    if (!engine::Engine::hasCurrent()) return 0;
    return CommonFuctions::GetRealTimeSec();
}
