#pragma once
// "getmaillist": after the key check, the account's unclaimed mails, oldest first.
#include <vector>

#include "server/core/Request.h"
#include "server/core/ServiceContext.h"
#include "server/storage/Mail.h"

struct MailListResult {
    std::vector<Mail> mails;
};

class MailListCommand {
  public:
    static MailListResult run(ServiceContext& context, const Request& request);
};
