#pragma once
// The operator console's operations as SQL on the SQLite connection of the running transaction.
// Operators, sessions and the audit log in SqliteAdminOperators.cpp; players, mails, purchases,
// messages, rankings and the dashboard in SqliteAdminPlayers.cpp and SqliteAdminStats.cpp.
#include <sqlite3.h>

#include "server/storage/AdminTransaction.h"

class SqliteAdminTransaction : public AdminTransaction {
  public:
    explicit SqliteAdminTransaction(sqlite3* db) : db_(db) {}

    // Gives the account its copy of every broadcast meant for it that it does not have yet; writes
    // only when there is one (the game's mail list calls it).
    static void deliverBroadcasts(sqlite3* db, int64_t rowId);

    bool addOperator(const Operator& op) override;
    std::optional<Operator> findOperator(const std::string& name) override;
    std::vector<Operator> operators() override;
    bool removeOperator(const std::string& name) override;

    void addSession(const OperatorSession& session, double createdAt) override;
    std::optional<OperatorSession> findSession(const std::string& tokenHash, double now) override;
    void removeSession(const std::string& tokenHash) override;
    int64_t countSessions(double now) override;
    void pruneSessions(double now) override;

    void addLoginFailure(const std::string& name, const std::string& address, double at) override;
    int countLoginFailuresByName(const std::string& name, double since) override;
    int countLoginFailuresByAddress(const std::string& address, double since) override;
    void pruneLoginFailures(double before) override;

    void addAudit(const AuditEntry& entry) override;
    std::vector<AuditEntry> auditLog(int64_t beforeId, int limit) override;

    std::vector<AccountSummary> searchAccounts(const std::string& text, int limit) override;
    std::optional<AccountSummary> accountSummary(int64_t rowId) override;
    void setBanUntil(int64_t rowId, double until) override;
    std::vector<AccountSummary> liftExpiredBans(double now) override;

    std::vector<MailRecord> mailsOf(int64_t rowId, int limit) override;
    int64_t addBroadcast(const Mail& mail, const std::string& sentBy, double at) override;
    std::vector<BroadcastMail> broadcasts(int limit) override;

    std::vector<HackReport> hackReports(int64_t rowId, int limit) override;
    std::vector<PurchaseRecord> purchases(int64_t rowId, int limit) override;
    bool markRefund(const std::string& orderId, const std::string& by, double at) override;

    std::vector<PlayerMessage> playerMessages(bool openOnly, int limit) override;
    std::optional<PlayerMessage> playerMessage(int64_t id) override;
    bool markMessageHandled(int64_t id, const std::string& by, const std::string& reply, double at) override;

    bool removeRankingEntry(RankingBoard board, int32_t day, int64_t rowId, const std::string& by,
                            double at) override;
    std::vector<RankingRemoval> rankingRemovals(RankingBoard board, int32_t day) override;

    std::vector<DailyStats> dailyStats(int32_t firstDay, int32_t lastDay) override;
    DashboardTotals totals(int32_t today) override;
    std::vector<SavePair> savePairs(double since, int limit) override;

  private:
    std::vector<AccountSummary> summaries(const std::string& where, const std::vector<std::string>& values,
                                          int limit);

    sqlite3* db_;
};
