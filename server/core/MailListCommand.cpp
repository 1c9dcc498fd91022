#include "server/core/MailListCommand.h"

#include "server/core/SessionCheck.h"

Reply MailListCommand::run(ServiceContext& context, const Request& request) {
    std::vector<Reply::Record> records;
    context.storage.transact([&](StorageTransaction& tx) {
        records.clear();  // the storage may run the work again after a conflict
        Account account = SessionCheck::require(tx, request);
        for (const Mail& mail : tx.unclaimedMails(account.rowId)) {
            records.push_back({mail.from, mail.to, mail.sendTime, mail.mailType,
                               std::to_string(mail.tempValue), std::to_string(mail.value),
                               std::to_string(mail.uniqueIndex), mail.message});
        }
    });
    return Reply::of("getmaillist", "1", records);
}
