#pragma once
// "saveuserdata": after the key check, validates the eight state strings with the game's reading
// rules and stores them as the account's newest profile version. A string the game could not load
// is Refused with its reason and nothing is stored.
#include "server/core/Request.h"
#include "server/core/ServiceContext.h"

struct ProfileSaved {};

class SaveUserDataCommand {
  public:
    static ProfileSaved run(ServiceContext& context, const Request& request);
};
