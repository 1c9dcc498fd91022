#pragma once
// "reporthack": after the key check, records the reported cheat ("HackKind") and keeps the account
// out for the hack-ban time: its logins until then fail with HackBanned.
#include "server/core/Request.h"
#include "server/core/ServiceContext.h"

struct HackReported {};

class ReportHackCommand {
  public:
    static constexpr size_t kMaxKindLength = 64;

    static HackReported run(ServiceContext& context, const Request& request);
};
