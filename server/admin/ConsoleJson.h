/*
 * Declares one conversion for each record type, and a template that applies the matching one to a
 * whole vector.
 */
#pragma once
// The console's records as the JSON its pages read. Times are seconds since 1970 (UTC).
#include <nlohmann/json.hpp>

#include "server/core/console/MailConsole.h"
#include "server/core/console/ProfileDecoder.h"
#include "server/core/console/ReportConsole.h"
#include "server/storage/AdminRecords.h"
#include "server/storage/Ranking.h"

namespace console_json {

nlohmann::json of(const AccountSummary& a);
nlohmann::json of(const MailRecord& m);
nlohmann::json of(const BroadcastMail& b);
nlohmann::json of(const HackReport& h);
nlohmann::json of(const PurchaseRecord& p);
nlohmann::json of(const PlayerMessage& m);
nlohmann::json of(const AuditEntry& e);
nlohmann::json of(const RankingBoardView& board);
nlohmann::json of(const Dashboard& dashboard);
nlohmann::json of(const EconomyFlag& flag);
nlohmann::json of(const ProfileFieldChange& change);
nlohmann::json raw(const ProfileStrings& strings);

// T needs an overload of of() declared above this template; one for a global type that is declared
// only below it would not be found.
template <class T>
nlohmann::json list(const std::vector<T>& items) {
    // An empty vector therefore gives [] and not null.
    nlohmann::json out = nlohmann::json::array();
    for (const T& item : items) out.push_back(of(item));
    return out;
}

}  // namespace console_json
