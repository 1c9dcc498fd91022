#pragma once
// "recomfriend": the player names another player's friend code ("RecomCode"). Results: "1" accepted
// (both get a "RecomFriend" mail worth the recommendation jewels; one record), "3" the player's own
// code, "5" the player has recommended someone before, "6" no account has the code (or it is not a
// number).
#include "server/api/Reply.h"
#include "server/api/Request.h"
#include "server/core/ServiceContext.h"

class RecomFriendCommand {
  public:
    static Reply run(ServiceContext& context, const Request& request);
};
