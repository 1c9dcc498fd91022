/*
 * Counts failed key checks per claimed user id and client address over a sliding span of time.
 * Adding, pruning and counting share one transaction, so the count includes the failure just
 * added.
 */
#include "server/core/KeyFailureLimit.h"

#include "server/core/ServerLog.h"

namespace {

// Claimed ids are outside input: only this much of one is kept.
constexpr size_t kMaxClaimedIdBytes = 64;

}  // namespace

std::string KeyFailureLimit::claimedUser(const Request& request) {
    return std::string(request.get("UserIDLoginKey").value_or("").substr(0, kMaxClaimedIdBytes));
}

// The first value is the start of the span: at time 1000 with a window of 600 seconds it is 400.
Request::KeyFailureWindow KeyFailureLimit::window(const ServiceContext& context) {
    return {context.now() - context.settings.keyFailureWindowSeconds, context.settings.keyFailureLimit};
}

void KeyFailureLimit::recordFailure(ServiceContext& context, const Request& request) {
    const std::string user = claimedUser(request);
    const double now = context.now();
    const double since = now - context.settings.keyFailureWindowSeconds;
    const int failures = context.storage.transact([&](StorageTransaction& tx) {
        tx.addKeyFailure(user, request.clientAddress(), now);
        tx.pruneKeyFailures(since);
        return tx.countKeyFailures(user, request.clientAddress(), since);
    });
    // Tests for equality so that failures counted beyond the limit do not each log a line.
    if (failures == context.settings.keyFailureLimit)
        ServerLog::warning("key checks of user id \"" + user + "\" from " + request.clientAddress() +
                           " paused after " + std::to_string(failures) + " failures");
}
