#pragma once
// One mail in a player's box, the eight fields the mail list sends.
#include <cstdint>
#include <string>

struct Mail {
    int32_t uniqueIndex = 0;  // assigned by the storage
    std::string from;
    std::string to;
    std::string sendTime;
    std::string mailType;
    int32_t tempValue = 0;
    int32_t value = 0;
    std::string message;
};
