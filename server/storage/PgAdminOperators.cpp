// Operators, their sessions and login failures, and the audit log on PostgreSQL.
#include <string>

#include "server/storage/PgAdminTransaction.h"

namespace {

// Columns are read by position, so each query feeding this must select id, name, role,
// password_hash, created_at in that order.
Operator readOperator(const pqxx::row& row) {
    return Operator{row[0].as<int64_t>(), row[1].as<std::string>(), row[2].as<std::string>(),
                    row[3].as<std::string>(), row[4].as<double>()};
}

}  // namespace

bool PgAdminTransaction::addOperator(const Operator& op) {
    // A taken name inserts no row, so affected_rows() is 0 and the result false. Without ON
    // CONFLICT the duplicate would raise an error, and PostgreSQL would then refuse the rest of
    // the transaction.
    pqxx::result inserted = tx_.exec_params(
        "INSERT INTO operators (name, role, password_hash, created_at) VALUES ($1, $2, $3, $4) "
        "ON CONFLICT (name) DO NOTHING",
        op.name, op.role, op.passwordHash, op.createdAt);
    return inserted.affected_rows() == 1;
}

std::optional<Operator> PgAdminTransaction::findOperator(const std::string& name) {
    pqxx::result rows = tx_.exec_params(
        "SELECT id, name, role, password_hash, created_at FROM operators WHERE name = $1", name);
    if (rows.empty()) return std::nullopt;
    return readOperator(rows[0]);
}

std::vector<Operator> PgAdminTransaction::operators() {
    std::vector<Operator> all;
    for (const pqxx::row& row :
         tx_.exec("SELECT id, name, role, password_hash, created_at FROM operators ORDER BY name"))
        all.push_back(readOperator(row));
    return all;
}

// affected_rows() counts the operators row alone, not the sessions the cascade deletes, so
// comparing with 1 holds however many sessions were open.
bool PgAdminTransaction::removeOperator(const std::string& name) {
    // Its sessions go with it (ON DELETE CASCADE).
    return tx_.exec_params("DELETE FROM operators WHERE name = $1", name).affected_rows() == 1;
}

void PgAdminTransaction::addSession(const OperatorSession& s, double createdAt) {
    tx_.exec_params(
        "INSERT INTO operator_sessions (token_hash, operator_id, csrf_token, created_at, expires_at) "
        "VALUES ($1, $2, $3, $4, $5)",
        s.tokenHash, s.operatorId, s.csrfToken, createdAt, s.expiresAt);
}

std::optional<OperatorSession> PgAdminTransaction::findSession(const std::string& tokenHash, double now) {
    // Name and role come from the operators row at each lookup rather than from the session, so a
    // changed role reaches sessions that already exist. A session whose expires_at equals `now`
    // already counts as expired.
    pqxx::result rows = tx_.exec_params(
        "SELECT s.token_hash, s.operator_id, o.name, o.role, s.csrf_token, s.expires_at "
        "FROM operator_sessions s JOIN operators o ON o.id = s.operator_id "
        "WHERE s.token_hash = $1 AND s.expires_at > $2",
        tokenHash, now);
    if (rows.empty()) return std::nullopt;
    const pqxx::row& r = rows[0];
    return OperatorSession{r[0].as<std::string>(), r[1].as<int64_t>(),     r[2].as<std::string>(),
                           r[3].as<std::string>(), r[4].as<std::string>(), r[5].as<double>()};
}

void PgAdminTransaction::removeSession(const std::string& tokenHash) {
    tx_.exec_params("DELETE FROM operator_sessions WHERE token_hash = $1", tokenHash);
}

int64_t PgAdminTransaction::countSessions(double now) {
    // COUNT without GROUP BY yields one row even when nothing matches, which is what exec_params1
    // insists on.
    return tx_.exec_params1("SELECT COUNT(*) FROM operator_sessions WHERE expires_at > $1", now)[0]
        .as<int64_t>();
}

void PgAdminTransaction::pruneSessions(double now) {
    // The exact complement of the "expires_at > now" test in findSession and countSessions, so a
    // session they still accept at the same `now` is not deleted.
    tx_.exec_params("DELETE FROM operator_sessions WHERE expires_at <= $1", now);
}

void PgAdminTransaction::addLoginFailure(const std::string& name, const std::string& address, double at) {
    tx_.exec_params("INSERT INTO operator_login_failures (name, address, failed_at) VALUES ($1, $2, $3)",
                    name, address, at);
}

int PgAdminTransaction::countLoginFailuresByName(const std::string& name, double since) {
    // The bound is inclusive here and strict in pruneLoginFailures: a failure at exactly the
    // cutoff is counted and kept, so pruning and counting with the same time agree.
    return tx_
        .exec_params1("SELECT COUNT(*) FROM operator_login_failures WHERE name = $1 AND failed_at >= $2",
                      name, since)[0]
        .as<int>();
}

int PgAdminTransaction::countLoginFailuresByAddress(const std::string& address, double since) {
    return tx_
        .exec_params1("SELECT COUNT(*) FROM operator_login_failures WHERE address = $1 AND failed_at >= $2",
                      address, since)[0]
        .as<int>();
}

void PgAdminTransaction::pruneLoginFailures(double before) {
    tx_.exec_params("DELETE FROM operator_login_failures WHERE failed_at < $1", before);
}

void PgAdminTransaction::addAudit(const AuditEntry& e) {
    tx_.exec_params(
        "INSERT INTO audit_log (operator_name, action, target, detail, at) VALUES ($1, $2, $3, $4, $5)",
        e.operatorName, e.action, e.target, e.detail, e.at);
}

// Pages backwards by id: with ids 1 to 10 and limit 3, beforeId 0 gives 10, 9, 8, and passing 8
// next gives 7, 6, 5. Entries added meanwhile do not shift later pages. The bigint casts fix the
// parameter's type, which the comparison with 0 would otherwise make a 32-bit integer.
std::vector<AuditEntry> PgAdminTransaction::auditLog(int64_t beforeId, int limit) {
    pqxx::result rows = tx_.exec_params(
        "SELECT id, operator_name, action, target, detail, at FROM audit_log "
        "WHERE ($1::bigint = 0 OR id < $1::bigint) ORDER BY id DESC LIMIT $2",
        beforeId, limit);
    std::vector<AuditEntry> entries;
    for (const pqxx::row& r : rows)
        entries.push_back({r[0].as<int64_t>(), r[1].as<std::string>(), r[2].as<std::string>(),
                           r[3].as<std::string>(), r[4].as<std::string>(), r[5].as<double>()});
    return entries;
}
