#pragma once
// The weapon inventory state string: one record per owned weapon in inventory order, records joined
// by "|", each record "id,kind,experience,upgrade" in decimal (experience 64-bit).
#include <string>
#include <string_view>

class GameTableManager;
class UserData;

class WeaponInvenState {
  public:
    static std::string Write(const UserData& user);
    // Appends the text's weapons to the inventory (new weapons, m_FirstOpen set); record texts of one
    // character or less are skipped. Checks every record first (four numbers, a kind that is a weapon
    // table slot when that table is loaded); on a fault logs it, changes nothing and returns false.
    // Raises m_LastMakeWeaponID to the highest id read, so later weapons never reuse an id.
    static bool Read(UserData& user, const GameTableManager* tables, std::string_view text);
};
