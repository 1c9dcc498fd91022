#include "server/core/ReportHackCommand.h"

#include "server/core/ServerLog.h"
#include "server/core/SessionCheck.h"

HackReported ReportHackCommand::run(ServiceContext& context, const Request& request) {
    const double now = context.now();
    std::string kind(request.get("HackKind").value_or("").substr(0, kMaxKindLength));
    std::string userId = context.storage.transact([&](StorageTransaction& tx) {
        Account account = SessionCheck::require(tx, request);
        tx.addHackReport(account.rowId, kind, now);
        tx.setHackBanUntil(account.rowId, now + context.settings.hackBanSeconds);
        // The game quits on the reply; the session ends with it, so nothing the cheat changed can
        // still be saved with this key (and the hack ban refuses the next login).
        tx.revokeLoginKey(account.rowId, account.loginKey);
        return account.userId;
    });
    ServerLog::warning("hack reported for user " + userId);
    return HackReported{};
}
