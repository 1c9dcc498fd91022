#pragma once
// The rules' settings, fixed at start-up.
#include <string>

struct ServerSettings {
    std::string minVersion = "2.2";  // login reply field 17
    int dayOffsetHours = 9;          // the ranking day's and week's time zone, hours east of UTC
    int keepProfileVersions = 10;    // saved profiles kept per account for operators
    double hackBanSeconds = 86400;   // how long a reported cheat keeps the account out
};
