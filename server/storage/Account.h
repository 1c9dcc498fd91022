#pragma once
// One player account as the storage keeps it.
#include <cstdint>
#include <string>

struct Account {
    int64_t rowId = 0;     // the storage's own key
    std::string userId;    // the id the game shows (rankings); never the platform identity
    std::string identity;  // "GoogleID": the sign-in identity or the device identifier
    std::string nickname;
    std::string securityCode;
    int32_t friendCode = 0;    // unique recommendation code
    int32_t loginKey = -1;     // the current session's key; -1 when there is no session
    std::string shopBuyState;  // the shop purchase counts, one entry per shop slot
    bool banned = false;
    std::string banReason;
    double hackBanUntil = 0;  // seconds since 1970; logins before it get "hackbantime"
    double keyUsedAt = 0;     // when the session key was issued or last passed a key check
};
