#pragma once
// Everything a login reply writes, taken before the reply is applied, so that a reply refused
// part-way can be undone: the identity fields, the server clock, the weapon inventory and decks, and
// the progress kept on table records (through the profile's state strings and the shop counts).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/profile/UserData.h"

class ProfileRollback {
  public:
    // Records the profile's current state (and that of the tables in Main::m_GameTableManager).
    explicit ProfileRollback(UserData& user);

    // Puts everything recorded back, including the nickname label.
    void Restore();

  private:
    UserData& m_User;
    std::string m_NickName, m_ID, m_SecurityCode, m_LimitEnterBundleVersion;
    int32_t m_LoginKey, m_Week, m_WeekEndTime, m_RecomCode;
    double m_ServerTime;
    std::string m_CharInfo, m_PetRanks, m_PetCards, m_ItemCounts, m_QuestValues, m_QuestGetValues;
    std::vector<int> m_ShopBuyCounts;
    std::array<int32_t, UserData::kDeckEntries> m_Decks;
    std::vector<std::shared_ptr<WeaponData>> m_Weapons;
};
