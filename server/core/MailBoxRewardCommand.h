#pragma once
// "getmailboxreward": claims the listed mails ("MailUniqueIndexArray", decimal indexes joined by ",")
// that are the player's own, unclaimed reward mails, each at most once even under concurrent claims.
// Pieces that are not a decimal 32-bit number are skipped. Reply "1": one record (the number granted,
// the granted indexes joined by ","), or no record when nothing was granted.
#include "server/api/Reply.h"
#include "server/api/Request.h"
#include "server/core/ServiceContext.h"

class MailBoxRewardCommand {
  public:
    static constexpr size_t kMaxPieces = 1000;

    static Reply run(ServiceContext& context, const Request& request);
};
