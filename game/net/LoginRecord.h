#pragma once
// The record of a successful login reply: 18 fields, applied to the profile in order (nickname, id,
// security code, login key, seven state strings, server time, week, week end, two quest state
// strings, recommendation code, lowest accepted app version).
#include <string>
#include <vector>

class UserData;

class LoginRecord {
  public:
    static constexpr size_t kFieldCount = 18;
    // The app's own version number; a login reply asking for a newer one asks the player to update.
    static constexpr double kAppVersion = 2.2;

    // Applies every field, or nothing at all: the numbers are checked before anything is written, and
    // a state string the profile refuses undoes the fields already applied (the profile, its tables
    // and the server clock are as before). Returns false with a reason in error in that case.
    static bool Apply(UserData& user, const std::vector<std::string>& fields, std::string& error);

    // The lowest accepted version is newer than this app. A version that is not a decimal number is
    // logged and asks for nothing.
    static bool NeedsUpdate(const std::string& lowestAcceptedVersion);

  private:
    static bool ApplyStateStrings(UserData& user, const std::vector<std::string>& fields, std::string& error);
};
