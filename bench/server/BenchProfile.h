#pragma once
// A mid-game player's profile as the game saves it (a few KiB of state strings), sized to the
// shipped tables, and the "saveuserdata" request that carries it.
#include <string>

#include "server/core/Request.h"
#include "server/core/TableSizes.h"
#include "server/storage/ProfileStrings.h"

class BenchProfile {
  public:
    static ProfileStrings make(const TableSizes& tables);
    // The members of a save of `profile` by the logged-in `userId`, in the game's order.
    static Request::Members saveRequest(const std::string& userId, const std::string& loginKey,
                                        const ProfileStrings& profile);
    // The whole form body of a request: "data=" and the envelope, form-encoded.
    static std::string formBody(const std::string& envelope);
};
