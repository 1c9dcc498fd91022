/*
 * Turns the server's login record, a list of texts addressed by position, into the player's
 * profile. Apply checks the field count and parses all numbers before it changes anything, then
 * writes the plain fields and lets the profile's own loaders read the state strings. If a loader
 * refuses its string, the profile is rolled back and the error text names the reason. NeedsUpdate
 * stands apart and only compares versions.
 */
#include "game/net/LoginRecord.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

#include "engine/core/Log.h"
#include "game/core/Main.h"
#include "game/net/ProfileRollback.h"
#include "game/profile/ProfileStates.h"
#include "game/profile/UserData.h"

namespace {
// Positions in the record. The numbers missing here, 4 to 10, 14 and 15, belong to the state
// strings in kReaders.
enum Field : size_t {
    kNickName = 0,
    kUserId = 1,
    kSecurityCode = 2,
    kLoginKey = 3,
    kServerTime = 11,
    kWeek = 12,
    kWeekEndTime = 13,
    kRecomCode = 16,
    kBundleVersion = 17,
};

template <typename T>
std::optional<T> ParseWhole(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    // The whole text has to be one number: "12" passes, while "12a", " 12", "+12" and the empty
    // text are refused, as is 2147483648 for a 32-bit type.
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

struct LoginNumbers {
    int32_t loginKey, week, weekEndTime, recomCode;
    double serverTime;
};

// Parses all five first, then reports the first bad one in the order of the checks below. The
// finite check is needed because from_chars also reads "inf" and "nan" as a double.
std::optional<LoginNumbers> ParseNumbers(const std::vector<std::string>& f, std::string& error) {
    auto loginKey = ParseWhole<int32_t>(f[kLoginKey]);
    auto week = ParseWhole<int32_t>(f[kWeek]);
    auto weekEnd = ParseWhole<int32_t>(f[kWeekEndTime]);
    auto recom = ParseWhole<int32_t>(f[kRecomCode]);
    auto serverTime = ParseWhole<double>(f[kServerTime]);
    if (!loginKey)
        error = "login key \"" + f[kLoginKey] + "\" is not a 32-bit number";
    else if (!serverTime || !std::isfinite(*serverTime))
        error = "server time \"" + f[kServerTime] + "\" is not a number";
    else if (!week)
        error = "week \"" + f[kWeek] + "\" is not a 32-bit number";
    else if (!weekEnd)
        error = "week end \"" + f[kWeekEndTime] + "\" is not a 32-bit number";
    else if (!recom)
        error = "recommendation code \"" + f[kRecomCode] + "\" is not a 32-bit number";
    else
        return LoginNumbers{*loginKey, *week, *weekEnd, *recom, *serverTime};
    return std::nullopt;
}
}  // namespace

bool LoginRecord::Apply(UserData& user, const std::vector<std::string>& fields, std::string& error) {
    // Guards every index used further down. A longer record is accepted and its extra fields are
    // ignored.
    if (fields.size() < kFieldCount) {
        error =
            "the record has " + std::to_string(fields.size()) + " fields, not " + std::to_string(kFieldCount);
        return false;
    }
    std::optional<LoginNumbers> numbers = ParseNumbers(fields, error);
    if (!numbers) return false;

    // Has to be created before the first write to the profile, so that Restore can bring back the
    // former state.
    ProfileRollback rollback(user);
    user.SetNickName(fields[kNickName]);
    user.m_ID = fields[kUserId];
    user.m_SecurityCode = fields[kSecurityCode];
    user.iLoginKey = numbers->loginKey;
    Main::m_ServerTime = numbers->serverTime;
    user.m_iWeek = numbers->week;
    user.m_iWeekEndTime = numbers->weekEndTime;
    user.m_RecomCode = numbers->recomCode;
    // Kept as text and not checked here, so an unreadable version does not refuse the login.
    user.LimitEnterBundleVersion = fields[kBundleVersion];
    if (!ApplyStateStrings(user, fields, error)) {
        rollback.Restore();
        return false;
    }
    return true;
}

bool LoginRecord::ApplyStateStrings(UserData& user, const std::vector<std::string>& f, std::string& error) {
    struct Reader {
        size_t field;
        bool (UserData::*load)(const std::string&);
        const char* name;
    };
    // The loaders run in this order and the first refusal ends the loop, leaving the later ones
    // uncalled; Apply then undoes what the earlier ones loaded.
    static constexpr Reader kReaders[] = {
        {4, &UserData::LoadMyCharInfoState, "character information"},
        {5, &UserData::LoadPetCurRankState, "pet ranks"},
        {6, &UserData::LoadPetCurPetCardCntState, "pet cards"},
        {7, &UserData::LoadInvenItemCntState, "item counts"},
        {8, &UserData::LoadShopItemBuyState, "shop purchases"},
        {9, &UserData::LoadWeaponDeckState, "weapon decks"},
        {10, &UserData::LoadWeaponInvenState, "weapon inventory"},
        {14, &UserData::LoadQuestValueState, "quest progress"},
        {15, &UserData::LoadQuestGetValueState, "quest rewards"},
    };
    for (const Reader& reader : kReaders) {
        if (!(user.*reader.load)(f[reader.field])) {
            error = std::string("the ") + reader.name + " state (field " + std::to_string(reader.field) +
                    ") was refused";
            return false;
        }
    }
    // Runs only once all states are loaded, as it judges the active pet by the new data.
    ProfileStates::DropUnsummonedActivePet(user, Main::m_GameTableManager);
    return true;
}

bool LoginRecord::NeedsUpdate(const std::string& lowestAcceptedVersion) {
    auto version = ParseWhole<double>(lowestAcceptedVersion);
    if (!version || !std::isfinite(*version)) {
        engine::Log::warning("login: lowest accepted version \"" + lowestAcceptedVersion +
                             "\" is not a number; no update asked for");
        return false;
    }
    // Strictly greater: a lowest version equal to kAppVersion asks for no update.
    return *version > kAppVersion;
}
