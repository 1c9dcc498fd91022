/*
 * Formats Unix time as UTC text, cutting off seconds: 119.9 becomes "1970-01-01 00:01".
 */
#include "server/core/MailTime.h"

#include <ctime>

std::string MailTime::at(double secondsSince1970) {
    std::time_t seconds = static_cast<std::time_t>(secondsSince1970);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &utc);
    return text;
}
