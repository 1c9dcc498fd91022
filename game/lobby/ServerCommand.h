#pragma once
// The lobby windows' side of the server link: their requests carry "UserID" (the player's id) and
// then the command's own keys, and their reply handlers are registered on the server layer by
// command name. Both do nothing without a server layer, and no request goes out before the login.
#include <string>

#include "engine/routine/Routine.h"
#include "game/net/AES256.h"
#include "game/net/PHPServerLayer.h"

class ServerCommand {
  public:
    // One exchange of the command; ends when its reply has been handled, or the request failed.
    static engine::Routine Send(std::string command, RequestFields keys = {});
    // Registers (or replaces) the handler of the command's replies.
    static void Handle(const std::string& command, PHPServerLayer::ReplyHandler handler);
    // Removes the handler (a window going away).
    static void Forget(const std::string& command);
    // Records of a reply body and their fields.
    static std::vector<std::vector<std::string>> Records(const std::string& body);
};
