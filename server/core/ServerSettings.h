#pragma once
// The rules' settings, fixed at start-up.
#include <string>

struct ServerSettings {
    std::string minVersion = "2.2";  // login reply field 17
    int dayOffsetHours = 9;          // the ranking day's and week's time zone, hours east of UTC
    int keepProfileVersions = 10;    // saved profiles kept per account for operators
    double hackBanSeconds = 86400;   // how long a reported cheat keeps the account out
    // The fastest clear time "endinfinitydungeon" accepts: one frame of the game's 30 per second tick
    // (with room for pacing jitter), the shortest fight the ranking boss allows (docs/protocol.md).
    double minClearTimeSeconds = 0.03;
    double rankingRewardIntervalSeconds = 60;  // how often the daily ranking reward job runs

    // The store's public key (PEM) that signs purchases; empty refuses every purchase.
    std::string storePublicKeyPem;
    int recommendJewels = 100;  // the "RecomFriend" mail each side of an accepted friend code gets
    size_t nicknameMinChars = 2;
    size_t nicknameMaxChars = 12;
    size_t messageMaxChars = 500;
    // Failed key checks per (user id, client address) within the window before key checks pause.
    int keyFailureLimit = 10;
    double keyFailureWindowSeconds = 600;
};
