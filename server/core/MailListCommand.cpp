#include "server/core/MailListCommand.h"

#include "server/core/SessionCheck.h"

Reply MailListCommand::run(ServiceContext& context, const Request& request) {
    std::vector<Mail> mails = context.storage.transact([&](StorageTransaction& tx) {
        Account account = SessionCheck::require(tx, request);
        return tx.unclaimedMails(account.rowId);
    });
    std::vector<Reply::Record> records;
    for (const Mail& mail : mails) {
        records.push_back({mail.from, mail.to, mail.sendTime, mail.mailType, std::to_string(mail.tempValue),
                           std::to_string(mail.value), std::to_string(mail.uniqueIndex), mail.message});
    }
    return Reply::of("getmaillist", "1", records);
}
