#pragma once
// "recomfriend": the player names another player's friend code ("RecomCode"). When it is accepted
// the player gets a "RecomFriend" mail worth the recommendation jewels; each account recommends
// once. The code's owner gets the same mail only for a recommender who has played (cleared
// recommendMinClearedStage normal stages in the saved profile) and for at most recommendOwnerCap
// recommendations in all, so throwaway accounts cannot farm one code.
#include <cstdint>

#include "server/core/Request.h"
#include "server/core/ServiceContext.h"

struct RecommendResult {
    enum class Outcome {
        Accepted,
        OwnCode,            // the player's own friend code
        RecommendedBefore,  // the player has recommended someone before
        UnknownCode,        // no account has the code, or it is not a number
    };
    Outcome outcome = Outcome::Accepted;
    int32_t jewels = 0;  // what each side's mail is worth
};

class RecomFriendCommand {
  public:
    static RecommendResult run(ServiceContext& context, const Request& request);
};
