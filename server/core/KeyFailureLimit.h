#pragma once
// Rate limiting of failed key checks. Every failed key check of a command after login is recorded
// for its claimed user id ("UserIDLoginKey") and client address; once a pair has reached the limit
// within the window, its requests get "keyerror" without their key being checked until the oldest
// failures leave the window. Each step runs in its own transaction, apart from the request's.
#include "server/api/Request.h"
#include "server/core/ServiceContext.h"

class KeyFailureLimit {
  public:
    // Throws CommandError KeyError when the request's pair is over the limit.
    static void refuseWhenLimited(ServiceContext& context, const Request& request);
    // Records one failed key check for the request's pair and drops failures older than the window.
    static void recordFailure(ServiceContext& context, const Request& request);
};
