#pragma once
// The wire form of every command's result: "command?result&" and its records, as docs/protocol.md
// gives them. A reply to a command names that command, except that a refused nickname or message
// is answered with "error" and the reason, which the game shows as it stands.
#include <string_view>

#include "server/api/Reply.h"
#include "server/core/CommandResult.h"

class CommandReplies {
  public:
    // The reply to `command`, whose run returned `result`.
    static Reply of(std::string_view command, const CommandResult& result);
};
