#pragma once
// The request keys of the eight state strings a save carries, in the order the game sends them.
#include <array>
#include <string>

#include "server/core/Request.h"
#include "server/storage/ProfileStrings.h"

class ProfileKeys {
  public:
    struct Field {
        const char* key;
        std::string ProfileStrings::*text;
    };

    static const std::array<Field, 8>& fields();
    // A whole "saveuserdata" request for the profile with its session pair, as the game writes it
    // (tests, the benchmark and the crash check send these).
    static Request::Members saveRequest(const std::string& userId, const std::string& loginKey,
                                        const ProfileStrings& profile);
};
