#pragma once
// "getmailboxreward": claims the listed mails ("MailUniqueIndexArray", decimal indexes joined by ",")
// that are the player's own, unclaimed reward mails, each at most once even under concurrent claims.
// Pieces that are not a decimal 32-bit number are skipped; a list of more than kMaxPieces is Refused.
#include <cstdint>
#include <vector>

#include "server/core/Request.h"
#include "server/core/ServiceContext.h"

struct MailClaimResult {
    std::vector<int32_t> granted;  // the claimed mails' indexes, in the order listed
};

class MailBoxRewardCommand {
  public:
    static constexpr size_t kMaxPieces = 1000;

    static MailClaimResult run(ServiceContext& context, const Request& request);
};
