#pragma once
// "sendmessage": stores the player's "Message" for the operators. It must be well-formed UTF-8 of 1 to
// messageMaxChars characters without reply separators or control characters other than line ends;
// a message that is not is not stored, and the result names why, in a sentence the player is shown.
#include <optional>
#include <string>

#include "server/core/Request.h"
#include "server/core/ServiceContext.h"

struct MessageResult {
    std::optional<std::string> refusal;
};

class SendMessageCommand {
  public:
    static MessageResult run(ServiceContext& context, const Request& request);
};
