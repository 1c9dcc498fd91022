/*
 * Carries out the operators' mail, message and refund work against the storage. The changing
 * methods follow one path: check the input, read the clock once, then run a single transaction
 * that makes the change and writes its audit row with that same time. Checks that need no storage
 * throw before the transaction starts. Those that depend on stored rows, such as a missing player
 * or a message already handled, throw inside it and ahead of the audit row.
 */
#include "server/core/console/MailConsole.h"

#include "server/core/MailTime.h"
#include "server/core/console/ConsoleError.h"
#include "server/core/console/ConsoleText.h"

namespace {

// Takes the caller's transaction, so the lookup and the writes that use its row id belong
// together. Throws NotFound instead of returning an empty account.
Account accountOf(StorageTransaction& tx, const std::string& userId) {
    std::optional<Account> account = tx.findAccountByUserId(userId);
    if (!account) throw ConsoleError(ConsoleFailure::NotFound, "no player with user id " + userId);
    return *account;
}

}  // namespace

// Exact, case-sensitive match: "mail" is not "Mail".
bool MailConsole::knownKind(const std::string& kind) {
    for (const char* known : {"Mail", "EventReward", "RecomFriend", "TimeAttackReward", "InfinityReward"})
        if (kind == known) return true;
    return false;
}

int64_t MailConsole::send(const std::string& by, const MailOrder& order) {
    if (!knownKind(order.kind))
        throw ConsoleError(ConsoleFailure::Invalid, "unknown mail kind \"" + order.kind + "\"");
    if (order.kind == "Mail" && order.value != 0)
        throw ConsoleError(ConsoleFailure::Invalid, "a plain mail carries no reward");
    // The upper bound is the largest int32_t, so the narrowing casts below keep the value:
    // 2147483647 passes, 2147483648 is refused here.
    if (order.kind != "Mail" && (order.value < 1 || order.value > 2147483647))
        throw ConsoleError(ConsoleFailure::Invalid, "a reward is 1 to 2147483647");
    if (order.tempValue < 0 || order.tempValue > 2147483647)
        throw ConsoleError(ConsoleFailure::Invalid, "the rank is 0 to 2147483647");
    if (order.to.empty() || order.to.size() > 64)
        throw ConsoleError(ConsoleFailure::Invalid, "a recipient is required");
    ConsoleText::check(order.message, "the mail text", 1, 500);
    const double now = context_.now();
    Mail mail{0,
              kFrom,
              order.to,
              MailTime::at(now),
              order.kind,
              static_cast<int32_t>(order.tempValue),
              static_cast<int32_t>(order.value),
              order.message};
    // Audit text such as "EventReward 50: Thank you" for a reward of 50.
    const std::string detail = order.kind + " " + std::to_string(order.value) + ": " + order.message;
    return context_.storage.transact([by, order, mail, now, detail](StorageTransaction& tx) -> int64_t {
        // "*" needs no account, so the lookup is skipped and one broadcast row stands for all
        // players. Its id goes into the audit row, since there is no single recipient to name.
        if (order.to == "*") {
            const int64_t id = tx.admin().addBroadcast(mail, by, now);
            tx.admin().addAudit({0, by, "mail-all", "broadcast " + std::to_string(id), detail, now});
            return id;
        }
        const Account account = accountOf(tx, order.to);
        const int32_t index = tx.addMail(account.rowId, mail);
        tx.admin().addAudit({0, by, "mail", order.to, detail, now});
        return index;
    });
}

std::vector<BroadcastMail> MailConsole::broadcasts() {
    return context_.storage.transact([](StorageTransaction& tx) { return tx.admin().broadcasts(100); });
}

std::vector<PlayerMessage> MailConsole::messages(bool openOnly) {
    return context_.storage.transact(
        [openOnly](StorageTransaction& tx) { return tx.admin().playerMessages(openOnly, 200); });
}

// An empty reply means "handled without an answer", so it skips the length check, which asks for
// at least 1.
void MailConsole::handle(const std::string& by, int64_t messageId, const std::string& reply) {
    if (!reply.empty()) ConsoleText::check(reply, "the reply", 1, 500);
    const double now = context_.now();
    const std::string sendTime = MailTime::at(now);
    context_.storage.transact([by, messageId, reply, now, sendTime](StorageTransaction& tx) {
        std::optional<PlayerMessage> message = tx.admin().playerMessage(messageId);
        if (!message) throw ConsoleError(ConsoleFailure::NotFound, "no message " + std::to_string(messageId));
        // The mark comes before the reply mail and fails for a message already handled, so two
        // operators answering the same message send the player one reply, not two.
        if (!tx.admin().markMessageHandled(messageId, by, reply, now))
            throw ConsoleError(ConsoleFailure::Conflict, "the message was handled before");
        if (!reply.empty())
            tx.addMail(message->rowId, Mail{0, kFrom, message->userId, sendTime, "Mail", 0, 0, reply});
        // The detail reads "message 7" without a reply and "message 7; replied: Thanks" with one.
        tx.admin().addAudit(
            {0, by, "message-handled", message->userId,
             "message " + std::to_string(messageId) + (reply.empty() ? "" : "; replied: " + reply), now});
    });
}

std::vector<PurchaseRecord> MailConsole::purchases(const std::string& userId) {
    return context_.storage.transact([userId](StorageTransaction& tx) {
        // Without a user id no account is looked up and row id 0 is passed on; a user id that
        // matches no player throws NotFound.
        const int64_t rowId = userId.empty() ? 0 : accountOf(tx, userId).rowId;
        return tx.admin().purchases(rowId, 500);
    });
}

void MailConsole::markRefund(const std::string& by, const std::string& orderId) {
    if (orderId.empty() || orderId.size() > 256)
        throw ConsoleError(ConsoleFailure::Invalid, "an order id is required");
    const double now = context_.now();
    context_.storage.transact([by, orderId, now](StorageTransaction& tx) {
        // One false answer covers both an unknown order and a repeated mark, hence the message
        // naming both; neither leaves an audit row.
        if (!tx.admin().markRefund(orderId, by, now))
            throw ConsoleError(ConsoleFailure::Conflict, "no such order, or marked refunded before");
        tx.admin().addAudit({0, by, "refund", orderId, "marked refunded (no money moves)", now});
    });
}
