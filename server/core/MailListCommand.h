#pragma once
// "getmaillist": after the key check, the account's unclaimed mails, oldest first, eight fields each.
#include "server/api/Reply.h"
#include "server/api/Request.h"
#include "server/core/ServiceContext.h"

class MailListCommand {
  public:
    static Reply run(ServiceContext& context, const Request& request);
};
