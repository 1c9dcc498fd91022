#pragma once
// "reporthack": after the key check, records the reported cheat ("HackKind") and keeps the account
// out for the hack-ban time: its logins until then get "hackbantime".
#include "server/api/Reply.h"
#include "server/api/Request.h"
#include "server/core/ServiceContext.h"

class ReportHackCommand {
  public:
    static constexpr size_t kMaxKindLength = 64;

    static Reply run(ServiceContext& context, const Request& request);
};
