/*
 * Looks up the unclaimed mails by the row id that the session check returns, inside the same
 * transaction.
 */
#include "server/core/MailListCommand.h"

#include "server/core/SessionCheck.h"

MailListResult MailListCommand::run(ServiceContext& context, const Request& request) {
    return context.storage.transact([&](StorageTransaction& tx) {
        Account account = SessionCheck::require(tx, request);
        return MailListResult{tx.unclaimedMails(account.rowId)};
    });
}
