#pragma once
// Rate limiting of failed key checks. Every failed key check of a command after login is recorded,
// in its own transaction, for its claimed user id ("UserIDLoginKey") and client address; once a pair
// has reached the limit within the window, the key check (SessionCheck, inside the request's own
// transaction) refuses its requests without checking the key until the oldest failures leave the
// window. Those refusals are not failures of their own.
#include <string>

#include "server/core/Request.h"
#include "server/core/ServiceContext.h"

class KeyFailureLimit {
  public:
    // The window a request after login is checked against now.
    static Request::KeyFailureWindow window(const ServiceContext& context);
    // Records one failed key check for the request's pair and drops failures older than the window.
    static void recordFailure(ServiceContext& context, const Request& request);
    // The claimed user id as recorded: the first 64 bytes of "UserIDLoginKey".
    static std::string claimedUser(const Request& request);
};
