#pragma once
// The nine state strings of the profile, written from and read into a UserData and the run-time
// fields of the table records. UserData's Create...State and Load...State members call these; the
// rules of the readers are stated in UserData.h. A null table manager writes the table-based strings
// as empty texts (logged) and fails their readers.
#include <string>
#include <string_view>

class GameTableManager;
class UserData;

class ProfileStates {
  public:
    static std::string WriteCharInfo(const UserData& user, const GameTableManager* tables);
    static bool ReadCharInfo(UserData& user, GameTableManager* tables, std::string_view text);

    static std::string WritePetRanks(const GameTableManager* tables);
    static bool ReadPetRanks(GameTableManager* tables, std::string_view text);
    static std::string WritePetCards(const GameTableManager* tables);
    static bool ReadPetCards(GameTableManager* tables, std::string_view text);
    static std::string WriteItemCounts(const GameTableManager* tables);
    static bool ReadItemCounts(GameTableManager* tables, std::string_view text);
    static bool ReadShopBuyCounts(GameTableManager* tables, std::string_view text);
    static std::string WriteQuestValues(const GameTableManager* tables);
    static bool ReadQuestValues(GameTableManager* tables, std::string_view text);
    static std::string WriteQuestGetValues(const GameTableManager* tables);
    static bool ReadQuestGetValues(GameTableManager* tables, std::string_view text);

    // After every state string is read: an active pet that was never summoned (rank 0) is no active
    // pet (-1), logged. Nothing without tables.
    static void DropUnsummonedActivePet(UserData& user, const GameTableManager* tables);

    static std::string WriteWeaponDecks(const UserData& user);
    static bool ReadWeaponDecks(UserData& user, std::string_view text);
};
