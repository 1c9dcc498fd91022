#pragma once
// "sendmessage": stores the player's "Message" for the operators. It must be well-formed UTF-8 of 1 to
// messageMaxChars characters without reply separators or control characters other than line ends.
// Reply "1" with one record; a refused message gets the "error" reply with the reason.
#include "server/api/Reply.h"
#include "server/api/Request.h"
#include "server/core/ServiceContext.h"

class SendMessageCommand {
  public:
    static Reply run(ServiceContext& context, const Request& request);
};
