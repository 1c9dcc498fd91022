#pragma once
// "login": finds the account by its platform identity ("GoogleID") or creates it, starts a new
// session with a fresh login key, and replies the 18 fields of the whole profile.
#include "server/api/Reply.h"
#include "server/api/Request.h"
#include "server/core/ServiceContext.h"

class LoginCommand {
  public:
    static constexpr size_t kMaxIdentityLength = 128;
    // A longer "UserNickName" is cut to this many bytes when the account is created.
    static constexpr size_t kMaxNicknameLength = 64;

    static Reply run(ServiceContext& context, const Request& request);
};
