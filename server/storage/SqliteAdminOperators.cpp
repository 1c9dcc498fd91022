// Operators, their sessions and login failures, and the audit log on SQLite.
#include <string>

#include "server/storage/SqliteAdminTransaction.h"
#include "server/storage/SqliteStatement.h"

namespace {

// Reads the row the statement currently stands on, by position: both SELECTs on operators must
// keep the order id, name, role, password_hash, created_at.
Operator readOperator(const SqliteStatement& row) {
    return Operator{row.int64At(0), row.textAt(1), row.textAt(2), row.textAt(3), row.doubleAt(4)};
}

}  // namespace

// A name already in use leaves the existing operator untouched and gives false.
bool SqliteAdminTransaction::addOperator(const Operator& op) {
    SqliteStatement insert(
        db_,
        "INSERT INTO operators (name, role, password_hash, created_at) VALUES (?, ?, ?, ?) "
        "ON CONFLICT (name) DO NOTHING");
    insert.bind(1, op.name).bind(2, op.role).bind(3, op.passwordHash).bind(4, op.createdAt).run();
    // sqlite3_changes reports on the connection's latest finished write, so it has to be read
    // before any other statement writes.
    return sqlite3_changes(db_) == 1;
}

std::optional<Operator> SqliteAdminTransaction::findOperator(const std::string& name) {
    SqliteStatement query(db_,
                          "SELECT id, name, role, password_hash, created_at FROM operators WHERE name = ?");
    // A successful step leaves the query on its row, which readOperator reads while the statement
    // is still alive.
    if (!query.bind(1, name).step()) return std::nullopt;
    return readOperator(query);
}

std::vector<Operator> SqliteAdminTransaction::operators() {
    SqliteStatement query(db_,
                          "SELECT id, name, role, password_hash, created_at FROM operators ORDER BY name");
    std::vector<Operator> all;
    while (query.step()) all.push_back(readOperator(query));
    return all;
}

// Sessions go first, because the subquery finds their operator id through the operators row; with
// that row already deleted it would match none.
bool SqliteAdminTransaction::removeOperator(const std::string& name) {
    SqliteStatement(
        db_, "DELETE FROM operator_sessions WHERE operator_id IN (SELECT id FROM operators WHERE name = ?)")
        .bind(1, name)
        .run();
    SqliteStatement(db_, "DELETE FROM operators WHERE name = ?").bind(1, name).run();
    // Refers to the second DELETE only, so the result tells whether the operator existed, however
    // many sessions were removed.
    return sqlite3_changes(db_) == 1;
}

// The operator's name and role are not stored with the session; findSession takes them from the
// operators table.
void SqliteAdminTransaction::addSession(const OperatorSession& s, double createdAt) {
    SqliteStatement insert(db_,
                           "INSERT INTO operator_sessions (token_hash, operator_id, csrf_token, created_at, "
                           "expires_at) VALUES (?, ?, ?, ?, ?)");
    insert.bind(1, s.tokenHash).bind(2, s.operatorId).bind(3, s.csrfToken).bind(4, createdAt);
    insert.bind(5, s.expiresAt).run();
}

// The join reads name and role as they are now, so a changed role applies to sessions already
// open, and a session whose operator is gone is not found. A session is over at the very moment it
// expires: with expires_at 1000 it is found at 999 but not at 1000.
std::optional<OperatorSession> SqliteAdminTransaction::findSession(const std::string& tokenHash, double now) {
    SqliteStatement query(db_,
                          "SELECT s.token_hash, s.operator_id, o.name, o.role, s.csrf_token, s.expires_at "
                          "FROM operator_sessions s JOIN operators o ON o.id = s.operator_id "
                          "WHERE s.token_hash = ? AND s.expires_at > ?");
    if (!query.bind(1, tokenHash).bind(2, now).step()) return std::nullopt;
    return OperatorSession{query.textAt(0), query.int64At(1), query.textAt(2),
                           query.textAt(3), query.textAt(4),  query.doubleAt(5)};
}

void SqliteAdminTransaction::removeSession(const std::string& tokenHash) {
    SqliteStatement(db_, "DELETE FROM operator_sessions WHERE token_hash = ?").bind(1, tokenHash).run();
}

// Leaves out expired sessions that pruneSessions has not yet deleted, so the count does not depend
// on when pruning last ran.
int64_t SqliteAdminTransaction::countSessions(double now) {
    SqliteStatement query(db_, "SELECT COUNT(*) FROM operator_sessions WHERE expires_at > ?");
    return query.bind(1, now).step() ? query.int64At(0) : 0;
}

// The exact opposite of findSession's condition, so this deletes no session that could still be
// found at the same `now`.
void SqliteAdminTransaction::pruneSessions(double now) {
    SqliteStatement(db_, "DELETE FROM operator_sessions WHERE expires_at <= ?").bind(1, now).run();
}

void SqliteAdminTransaction::addLoginFailure(const std::string& name, const std::string& address, double at) {
    SqliteStatement insert(db_,
                           "INSERT INTO operator_login_failures (name, address, failed_at) VALUES (?, ?, ?)");
    insert.bind(1, name).bind(2, address).bind(3, at).run();
}

// `since` itself is included: a failure at 100 counts when since is 100.
int SqliteAdminTransaction::countLoginFailuresByName(const std::string& name, double since) {
    SqliteStatement query(db_,
                          "SELECT COUNT(*) FROM operator_login_failures WHERE name = ? AND failed_at >= ?");
    return query.bind(1, name).bind(2, since).step() ? static_cast<int>(query.int64At(0)) : 0;
}

// Counts across all names tried from the address, where countLoginFailuresByName counts one name
// across all addresses.
int SqliteAdminTransaction::countLoginFailuresByAddress(const std::string& address, double since) {
    SqliteStatement query(
        db_, "SELECT COUNT(*) FROM operator_login_failures WHERE address = ? AND failed_at >= ?");
    return query.bind(1, address).bind(2, since).step() ? static_cast<int>(query.int64At(0)) : 0;
}

// Keeps failures at exactly `before`, matching the counts' inclusive start. Passing a time later
// than the `since` still used for counting would drop failures that should count.
void SqliteAdminTransaction::pruneLoginFailures(double before) {
    SqliteStatement(db_, "DELETE FROM operator_login_failures WHERE failed_at < ?").bind(1, before).run();
}

void SqliteAdminTransaction::addAudit(const AuditEntry& e) {
    SqliteStatement insert(
        db_, "INSERT INTO audit_log (operator_name, action, target, detail, at) VALUES (?, ?, ?, ?, ?)");
    insert.bind(1, e.operatorName).bind(2, e.action).bind(3, e.target).bind(4, e.detail).bind(5, e.at).run();
}

// Pages backwards from the newest entry: beforeId 0 starts at the top, and the smallest id of one
// page is the beforeId of the next. With ids 1 to 5 and limit 2, the calls with 0, 4 and 2 give 5
// and 4, then 3 and 2, then 1.
std::vector<AuditEntry> SqliteAdminTransaction::auditLog(int64_t beforeId, int limit) {
    SqliteStatement query(db_,
                          "SELECT id, operator_name, action, target, detail, at FROM audit_log "
                          "WHERE (? = 0 OR id < ?) ORDER BY id DESC LIMIT ?");
    // beforeId is bound twice because each question mark is a parameter of its own. SQLite takes a
    // negative LIMIT as no limit.
    query.bind(1, beforeId).bind(2, beforeId).bind(3, int64_t{limit});
    std::vector<AuditEntry> entries;
    while (query.step())
        entries.push_back({query.int64At(0), query.textAt(1), query.textAt(2), query.textAt(3),
                           query.textAt(4), query.doubleAt(5)});
    return entries;
}
