/*
 * Converts the weapon inventory to its save text and back. Write joins the owned weapons in order,
 * while Read splits the text, has ParseRecord turn each piece into a weapon, and collects the
 * results in a local list. The profile is touched only after the whole text has parsed, which is
 * what makes a failed load leave it unchanged. Read finally lifts the profile's id counter, which
 * CreateWeapon continues from.
 */
#include "game/profile/WeaponInvenState.h"

#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "game/profile/StateText.h"
#include "game/profile/UserData.h"
#include "game/tables/GameTableManager.h"

namespace {

constexpr std::string_view kName = "WeaponInvenState";

// Always returns false, so a reader can log the reason and leave in one statement.
bool Fail(const std::string& reason) {
    engine::Log::error(std::string(kName) + " not loaded: " + reason);
    return false;
}

// "7,12,3500,2" gives id 7, kind 12, experience 3500 and upgrade 2. Fields after the fourth are
// ignored. The error text is worded to follow "record N " in the caller's message.
std::optional<WeaponData> ParseRecord(std::string_view record, std::string& error) {
    auto fields = StateText::Split(record, ',');
    if (fields.size() < 4) {
        error = "has " + std::to_string(fields.size()) + " fields, needs 4";
        return std::nullopt;
    }
    auto id = StateText::ParseInt32(fields[0]);
    auto kind = StateText::ParseInt32(fields[1]);
    auto exp = StateText::ParseInt64(fields[2]);
    auto upgrade = StateText::ParseInt32(fields[3]);
    if (!id || !kind || !exp || !upgrade) {
        error = "has a field that is not a number";
        return std::nullopt;
    }
    WeaponData weapon;
    weapon.m_id = *id;
    weapon.m_WPTIndex = *kind;
    weapon.m_iCurExp = *exp;
    weapon.m_iCurUpGrade = *upgrade;
    return weapon;
}

}  // namespace

std::string WeaponInvenState::Write(const UserData& user) {
    std::string text;
    for (const auto& weapon : user.m_WeaponInven) {
        if (!text.empty()) text += '|';
        // Only four members are saved; m_FirstOpen and the last level and attack go back to their
        // defaults on loading. The explicit conversions unwrap the guarded values into plain
        // integers for to_string.
        text += std::to_string(weapon->m_id) + ',' + std::to_string(weapon->m_WPTIndex) + ',' +
                std::to_string(int64_t{weapon->m_iCurExp}) + ',' +
                std::to_string(int32_t{weapon->m_iCurUpGrade});
    }
    return text;
}

bool WeaponInvenState::Read(UserData& user, const GameTableManager* tables, std::string_view text) {
    if (text.empty()) return true;
    if (text.size() > UserData::kMaxStateTextLength)
        return Fail("text longer than " + std::to_string(UserData::kMaxStateTextLength));
    // Zero means that the table is absent or empty. The upper bound is then not checked, though a
    // negative kind still draws the warning.
    size_t weaponSlots = tables ? tables->m_WPT.size() : 0;
    std::vector<WeaponData> weapons;
    auto records = StateText::Split(text, '|');
    for (size_t i = 0; i < records.size(); ++i) {
        // Skipped pieces still advance i, so a logged record number is the position in the text,
        // counted from 0.
        if (records[i].size() <= 1) continue;
        std::string error;
        auto weapon = ParseRecord(records[i], error);
        if (!weapon) return Fail("record " + std::to_string(i) + " " + error);
        // Kept as it is, so a save writes it back unchanged; the stats and screens treat it as an
        // unknown weapon (no attack, a placeholder picture).
        if (weapon->m_WPTIndex < 0 ||
            (weaponSlots > 0 && static_cast<size_t>(weapon->m_WPTIndex) >= weaponSlots))
            engine::Log::warning(std::string(kName) + ": weapon " + std::to_string(weapon->m_id) +
                                 " has kind " + std::to_string(weapon->m_WPTIndex) +
                                 ", which the weapon table lacks");
        weapons.push_back(std::move(*weapon));
    }
    // With the counter at 10 and ids 4 and 12 read, it rises to 12 and the next new weapon gets
    // 13. A counter already at or above every id stays as it is.
    int32_t highestId = user.m_LastMakeWeaponID;
    for (auto& weapon : weapons) {
        highestId = std::max(highestId, weapon.m_id);
        user.m_WeaponInven.push_back(std::make_shared<WeaponData>(std::move(weapon)));
    }
    if (highestId > user.m_LastMakeWeaponID) {
        engine::Log::warning(std::string(kName) + ": weapon id " + std::to_string(highestId) +
                             " above the last handed-out id " +
                             std::to_string(int32_t{user.m_LastMakeWeaponID}) +
                             "; new weapons continue from it");
        user.m_LastMakeWeaponID = highestId;
    }
    return true;
}
