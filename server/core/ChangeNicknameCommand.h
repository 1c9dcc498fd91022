#pragma once
// "changenickname": gives the player the nickname "NickName" when it passes NicknameRules and no
// other account holds a nickname with the same key. A nickname that breaks a rule or is taken is
// not stored; the result names why, in a sentence the player is shown.
#include <optional>
#include <string>

#include "server/core/Request.h"
#include "server/core/ServiceContext.h"

struct NicknameResult {
    std::string nickname;                // as typed, and as stored when accepted
    std::optional<std::string> refusal;  // why it was not accepted
};

class ChangeNicknameCommand {
  public:
    static NicknameResult run(ServiceContext& context, const Request& request);
};
