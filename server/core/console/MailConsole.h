#pragma once
// The console's mails and messages: a mail of any kind the game knows to one player or to all
// (stored once and copied into each player's box at their next mail list, so sending to a million
// players writes one row), the players' messages with a handled mark and a reply sent as a mail,
// and refund marks on purchases. Every change is one transaction with its audit row.
#include <string>
#include <vector>

#include "server/core/ServiceContext.h"
#include "server/storage/AdminRecords.h"

struct MailOrder {
    std::string to;         // a user id, or "*" for every player
    std::string kind;       // "Mail", "EventReward", "RecomFriend", "TimeAttackReward", "InfinityReward"
    int64_t value = 0;      // the reward (jewels or items); 0 for "Mail"
    int64_t tempValue = 0;  // the rank the ranking rewards show
    std::string message;
};

class MailConsole {
  public:
    static constexpr const char* kFrom = "Operator";

    explicit MailConsole(ServiceContext& context) : context_(context) {}

    static bool knownKind(const std::string& kind);
    // Returns the mail's unique index, or the broadcast's id for "*".
    int64_t send(const std::string& by, const MailOrder& order);
    std::vector<BroadcastMail> broadcasts();

    std::vector<PlayerMessage> messages(bool openOnly);
    // Marks the message handled; a non-empty reply goes to its sender as a "Mail".
    void handle(const std::string& by, int64_t messageId, const std::string& reply);

    std::vector<PurchaseRecord> purchases(const std::string& userId);
    void markRefund(const std::string& by, const std::string& orderId);

  private:
    ServiceContext& context_;
};
