#pragma once
// "login": finds the account by its platform identity ("GoogleID") or creates it and starts a new
// session with a fresh login key. The result is the whole profile the reply's 18 fields carry. A
// banned account fails with BannedUser, one kept out after a reported cheat with HackBanned.
#include <string>

#include "server/core/Request.h"
#include "server/core/ServiceContext.h"
#include "server/core/WeekSeason.h"
#include "server/storage/Account.h"
#include "server/storage/ProfileStrings.h"

struct LoginResult {
    Account account;         // with the new session's key and the shop counts fitted to the table
    ProfileStrings profile;  // the newest saved profile; empty strings before the first save
    double serverTime = 0;   // seconds since 1970 UTC
    WeekSeason season;
    std::string minVersion;  // the lowest app version the server accepts
};

class LoginCommand {
  public:
    static constexpr size_t kMaxIdentityLength = 128;
    // A longer "UserNickName" is cut to this many bytes when the account is created.
    static constexpr size_t kMaxNicknameLength = 64;

    static LoginResult run(ServiceContext& context, const Request& request);
};
