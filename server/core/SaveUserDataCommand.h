#pragma once
// "saveuserdata": after the key check, validates the eight state strings with the game's reading
// rules and stores them as the account's newest profile version. A string the game could not load
// is refused with its reason and nothing is stored.
#include "server/api/Reply.h"
#include "server/api/Request.h"
#include "server/core/ServiceContext.h"

class SaveUserDataCommand {
  public:
    static Reply run(ServiceContext& context, const Request& request);
};
