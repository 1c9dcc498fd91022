#pragma once
// "changenickname": gives the player the nickname "NickName" when it passes NicknameRules and no
// other account holds a nickname with the same key. Reply "1": one record whose field 1 is the
// nickname as accepted. A nickname that breaks a rule or is taken gets the "error" reply, whose text
// the game shows in a message box.
#include "server/api/Reply.h"
#include "server/api/Request.h"
#include "server/core/ServiceContext.h"

class ChangeNicknameCommand {
  public:
    static Reply run(ServiceContext& context, const Request& request);
};
