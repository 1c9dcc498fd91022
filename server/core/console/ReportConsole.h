#pragma once
// The console's read-mostly views: the dashboard, the economy watch, hack reports, the audit log
// and the ranking boards (with the removal of a cheating entry, the one change here).
#include <string>
#include <vector>

#include "server/core/ServiceContext.h"
#include "server/storage/AdminRecords.h"
#include "server/storage/Ranking.h"

struct Dashboard {
    DashboardTotals totals;
    std::vector<DailyStats> days;  // the last 30 days (UTC), oldest first, today last
};

// A save whose jewels rose by more than the purchases and jewel mails claimed since the save
// before it explain.
struct EconomyFlag {
    SavePair pair;
    int64_t jewelsBefore = 0;
    int64_t jewelsAfter = 0;
    int64_t unexplained = 0;  // rise − purchased − mailed, > 0
};

struct RankingBoardView {
    RankingBoard board = RankingBoard::TimeAttack;
    int32_t day = 0;  // the ranking day (server day zone)
    std::vector<RankingEntry> entries;
    std::vector<RankingRemoval> removals;
};

class ReportConsole {
  public:
    static constexpr int kDashboardDays = 30;
    static constexpr double kEconomyWindowSeconds = 7 * 86400;

    explicit ReportConsole(ServiceContext& context) : context_(context) {}

    Dashboard dashboard();
    std::vector<EconomyFlag> economyWatch();
    std::vector<HackReport> hackReports();
    std::vector<AuditEntry> audit(int64_t beforeId);

    // daysBack 0: today, 1: yesterday.
    RankingBoardView ranking(RankingBoard board, int daysBack);
    void removeRankingEntry(const std::string& by, RankingBoard board, int32_t day,
                            const std::string& userId);

  private:
    ServiceContext& context_;
};
