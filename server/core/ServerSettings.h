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
    // Failed key checks against one session, from all addresses together, before its key is revoked
    // (see KeyFailureBudget).
    int keyFailureBudget = 20;
    // A session key unused this long has expired; the game logs in again.
    double keyIdleSeconds = 86400;
    // New accounts from one client address per hour (see "login" in docs/protocol.md).
    int accountCreationsPerHour = 30;
    // A friend code's owner is paid for a recommendation only when the recommender has cleared this
    // many normal stages, and for at most `recommendOwnerCap` of them.
    int recommendMinClearedStage = 5;
    int recommendOwnerCap = 20;
};
