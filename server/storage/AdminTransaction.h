#pragma once
// The operator console's operations inside one storage transaction (StorageTransaction::admin()).
// The game's requests never call them; failures throw StorageError.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "server/storage/Account.h"
#include "server/storage/AdminRecords.h"
#include "server/storage/Ranking.h"

class AdminTransaction {
  public:
    virtual ~AdminTransaction() = default;

    // Operators. addOperator is false, changing nothing, when the name is taken; removeOperator also
    // ends the operator's sessions and is false when there was no such operator.
    virtual bool addOperator(const Operator& op) = 0;
    virtual std::optional<Operator> findOperator(const std::string& name) = 0;
    virtual std::vector<Operator> operators() = 0;
    virtual bool removeOperator(const std::string& name) = 0;

    // Sessions, by the hash of their token. findSession ignores expired ones.
    virtual void addSession(const OperatorSession& session, double createdAt) = 0;
    virtual std::optional<OperatorSession> findSession(const std::string& tokenHash, double now) = 0;
    virtual void removeSession(const std::string& tokenHash) = 0;
    virtual int64_t countSessions(double now) = 0;
    virtual void pruneSessions(double now) = 0;

    // Failed operator logins, counted per name and per address; older than `before` are pruned.
    virtual void addLoginFailure(const std::string& name, const std::string& address, double at) = 0;
    virtual int countLoginFailuresByName(const std::string& name, double since) = 0;
    virtual int countLoginFailuresByAddress(const std::string& address, double since) = 0;
    virtual void pruneLoginFailures(double before) = 0;

    virtual void addAudit(const AuditEntry& entry) = 0;
    // Newest first; entries with an id below `beforeId` (0: from the newest).
    virtual std::vector<AuditEntry> auditLog(int64_t beforeId, int limit) = 0;

    // Players: the user id or friend code exactly, or the nickname containing `text` without case
    // (ASCII letters). `text` is data, never a pattern: "%" and "_" match themselves.
    virtual std::vector<AccountSummary> searchAccounts(const std::string& text, int limit) = 0;
    virtual std::optional<AccountSummary> accountSummary(int64_t rowId) = 0;
    virtual void setBanUntil(int64_t rowId, double until) = 0;
    // Lifts every ban whose until-time has passed; returns the accounts lifted.
    virtual std::vector<AccountSummary> liftExpiredBans(double now) = 0;

    // Every mail of the account (claimed or not), newest first.
    virtual std::vector<MailRecord> mailsOf(int64_t rowId, int limit) = 0;
    // Stores a mail for every account existing now, once; each gets its copy at its next mail list.
    virtual int64_t addBroadcast(const Mail& mail, const std::string& sentBy, double at) = 0;
    virtual std::vector<BroadcastMail> broadcasts(int limit) = 0;

    // rowId 0: across players. Newest first.
    virtual std::vector<HackReport> hackReports(int64_t rowId, int limit) = 0;
    virtual std::vector<PurchaseRecord> purchases(int64_t rowId, int limit) = 0;
    // False when no such order or already marked.
    virtual bool markRefund(const std::string& orderId, const std::string& by, double at) = 0;

    virtual std::vector<PlayerMessage> playerMessages(bool openOnly, int limit) = 0;
    virtual std::optional<PlayerMessage> playerMessage(int64_t id) = 0;
    // False when no such message or already handled.
    virtual bool markMessageHandled(int64_t id, const std::string& by, const std::string& reply,
                                    double at) = 0;

    // Takes the account's entry off the board's day: it leaves the list and that day's rewards, and
    // further scores of the account that day are ignored. False when it had no entry.
    virtual bool removeRankingEntry(RankingBoard board, int32_t day, int64_t rowId, const std::string& by,
                                    double at) = 0;
    virtual std::vector<RankingRemoval> rankingRemovals(RankingBoard board, int32_t day) = 0;

    virtual std::vector<DailyStats> dailyStats(int32_t firstDay, int32_t lastDay) = 0;
    virtual DashboardTotals totals(int32_t today) = 0;
    // Consecutive version pairs whose later version was saved at or after `since`, newest first.
    virtual std::vector<SavePair> savePairs(double since, int limit) = 0;
};
