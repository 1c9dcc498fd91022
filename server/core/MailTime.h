#pragma once
// The send time a server mail carries: "YYYY-MM-DD HH:MM" in UTC, shown by the mail box as it is.
#include <string>

class MailTime {
  public:
    static std::string at(double secondsSince1970);
};
