// Players, their mails (and mails to everyone), hack reports, purchases and messages on PostgreSQL.
#include <algorithm>
#include <string>

#include "server/storage/AdminSql.h"
#include "server/storage/PgAdminTransaction.h"

namespace {

// Reads by position in the order of admin_sql::kSummaryColumns, so the two must change together.
// The ninth column, the latest save time, is 0 for an account with no stored profile version.
AccountSummary readSummary(const pqxx::row& r) {
    return AccountSummary{r[0].as<int64_t>(), r[1].as<std::string>(), r[2].as<std::string>(),
                          r[3].as<int32_t>(), r[4].as<bool>(),        r[5].as<std::string>(),
                          r[6].as<double>(),  r[7].as<double>(),      r[8].as<double>()};
}

// Reads eight consecutive columns starting at `first`, in the order of Mail's fields. A query
// using it must keep that order and supply a value for each of them.
Mail readMail(const pqxx::row& r, int first) {
    return Mail{r[first].as<int32_t>(),         r[first + 1].as<std::string>(),
                r[first + 2].as<std::string>(), r[first + 3].as<std::string>(),
                r[first + 4].as<std::string>(), r[first + 5].as<int32_t>(),
                r[first + 6].as<int32_t>(),     r[first + 7].as<std::string>()};
}

// `where` becomes part of the SQL text, so pass only fixed fragments and bind values as $1, $2 and
// so on. It ends the statement, which lets callers append ORDER BY, LIMIT or a locking clause.
std::string summarySelect(const char* where) {
    return std::string("SELECT ") + admin_sql::kSummaryColumns + " FROM accounts a WHERE " + where;
}

}  // namespace

std::vector<AccountSummary> PgAdminTransaction::summaries(const pqxx::result& rows) {
    std::vector<AccountSummary> found;
    for (const pqxx::row& row : rows) found.push_back(readSummary(row));
    return found;
}

// The CASE turns the text into a number only when it is one to nine digits; otherwise it is NULL
// and matches no friend code. Casting "abc" directly would raise an error and spoil the
// transaction. Nine digits reach at most 999,999,999, which fits a 32-bit integer, while ten could
// overflow it.
std::vector<AccountSummary> PgAdminTransaction::searchAccounts(const std::string& text, int limit) {
    // Exact user ids and friend codes first (indexed), then nicknames containing the text.
    std::vector<AccountSummary> found = summaries(tx_.exec_params(
        summarySelect(
            "a.user_id = $1 OR a.friend_code = (CASE WHEN $1 ~ '^[0-9]{1,9}$' THEN $1::integer END)") +
            " ORDER BY a.id LIMIT $2",
        text, limit));
    // Both sides are lowered to ignore case. A search for "50%" arrives as the pattern "%50\%%",
    // so its own percent sign matches only itself. The doubled backslash in the C++ literal is a
    // single one in the SQL.
    std::vector<AccountSummary> named = summaries(tx_.exec_params(
        summarySelect("lower(a.nickname) LIKE lower($1) ESCAPE '\\'") + " ORDER BY a.id LIMIT $2",
        admin_sql::containsPattern(text), limit));
    // Each query may return `limit` rows, so the merge enforces the limit again. An account found
    // both ways keeps its place among the exact matches: with limit 20, one exact match and 20
    // nickname matches that include it, the result is that one plus the 19 others.
    for (const AccountSummary& account : named) {
        if (static_cast<int>(found.size()) >= limit) break;
        auto same = [&](const AccountSummary& a) { return a.rowId == account.rowId; };
        if (std::none_of(found.begin(), found.end(), same)) found.push_back(account);
    }
    return found;
}

std::optional<AccountSummary> PgAdminTransaction::accountSummary(int64_t rowId) {
    std::vector<AccountSummary> found = summaries(tx_.exec_params(summarySelect("a.id = $1"), rowId));
    if (found.empty()) return std::nullopt;
    return found.front();
}

// Writes the end time alone and leaves the banned flag and reason as they are. liftExpiredBans
// passes over an end time of 0, so such a ban does not run out.
void PgAdminTransaction::setBanUntil(int64_t rowId, double until) {
    tx_.exec_params("UPDATE accounts SET ban_until = $1 WHERE id = $2", until, rowId);
}

// Handles at most 1000 accounts per call, lowest ids first; the remainder stay due for a later
// call. Rows another transaction has locked are skipped rather than waited for, so two callers
// running at once do not lift the same ban. The row locks last until the transaction ends, so no
// one can alter a ban between this SELECT and the UPDATE below.
std::vector<AccountSummary> PgAdminTransaction::liftExpiredBans(double now) {
    std::vector<AccountSummary> due = summaries(tx_.exec_params(
        summarySelect("a.banned AND a.ban_until > 0 AND a.ban_until <= $1") + " ORDER BY a.id LIMIT 1000 "
                                                                              "FOR UPDATE OF a SKIP LOCKED",
        now));
    for (const AccountSummary& account : due)
        tx_.exec_params("UPDATE accounts SET banned = false, ban_reason = '', ban_until = 0 WHERE id = $1",
                        account.rowId);
    // These summaries were read before the update, so they still carry the old reason and end time
    // for the caller to use.
    return due;
}

std::vector<MailRecord> PgAdminTransaction::mailsOf(int64_t rowId, int limit) {
    // Must run before the SELECT, or broadcasts not yet copied to this account would be absent
    // from the list. It means that viewing a player's mails can write to the database.
    deliverBroadcasts(tx_, rowId);
    pqxx::result rows = tx_.exec_params(
        "SELECT id, from_name, to_name, send_time, mail_type, temp_value, value, message, claimed, "
        "claimed_at, "
        "broadcast_id FROM mails WHERE account_id = $1 ORDER BY id DESC LIMIT $2",
        rowId, limit);
    std::vector<MailRecord> mails;
    for (const pqxx::row& r : rows)
        mails.push_back({readMail(r, 0), r[8].as<bool>(), r[9].as<double>(), r[10].as<int64_t>()});
    return mails;
}

// Copies into the account's box the broadcasts it is due and does not have. Being due means an id
// no higher than the largest account id when the broadcast was stored: with last_account_id 500,
// account 500 gets it and account 501, created later, does not. A copy already in mails blocks
// another, claimed or not.
void PgAdminTransaction::deliverBroadcasts(pqxx::work& tx, int64_t rowId) {
    // The check and the INSERT share this text so that both mean the same set of broadcasts; $1 is
    // the account id in each.
    const std::string pending =
        "FROM broadcast_mails b WHERE b.last_account_id >= $1 AND NOT EXISTS (SELECT 1 FROM mails m "
        "WHERE m.account_id = $1 AND m.broadcast_id = b.id)";
    if (tx.exec_params("SELECT 1 " + pending + " LIMIT 1", rowId).empty()) return;
    // The unique (account, broadcast) index makes a racing second copy a no-op.
    tx.exec_params(
        "INSERT INTO mails (account_id, from_name, to_name, send_time, mail_type, temp_value, value, "
        "message, "
        "broadcast_id) SELECT $1, b.from_name, (SELECT user_id FROM accounts WHERE id = $1), b.send_time, "
        "b.mail_type, b.temp_value, b.value, b.message, b.id " +
            pending + " ORDER BY b.id ON CONFLICT DO NOTHING",
        rowId);
}

// MAX(id) is taken in the same statement that stores the mail, fixing who receives it. The
// aggregate gives one row even with no accounts, where COALESCE makes the bound 0, so one id is
// returned in every successful case. The mail's `to` is not stored: deliverBroadcasts fills in
// each recipient's user id.
int64_t PgAdminTransaction::addBroadcast(const Mail& m, const std::string& sentBy, double at) {
    return tx_
        .exec_params1(
            "INSERT INTO broadcast_mails (last_account_id, from_name, send_time, mail_type, temp_value, "
            "value, "
            "message, sent_by, sent_at) SELECT COALESCE(MAX(id), 0), $1, $2, $3, $4, $5, $6, $7, $8 "
            "FROM accounts RETURNING id",
            m.from, m.sendTime, m.mailType, m.tempValue, m.value, m.message, sentBy, at)[0]
        .as<int64_t>();
}

std::vector<BroadcastMail> PgAdminTransaction::broadcasts(int limit) {
    // The empty string stands where readMail expects the recipient, keeping the later columns
    // aligned. Column 0 is read twice, so the mail's uniqueIndex here is the broadcast's id, not
    // that of a mail in a player's box.
    pqxx::result rows = tx_.exec_params(
        "SELECT id, from_name, '', send_time, mail_type, temp_value, value, message, last_account_id, "
        "sent_by, "
        "sent_at FROM broadcast_mails ORDER BY id DESC LIMIT $1",
        limit);
    std::vector<BroadcastMail> all;
    for (const pqxx::row& r : rows)
        all.push_back({r[0].as<int64_t>(), readMail(r, 0), r[8].as<int64_t>(), r[9].as<std::string>(),
                       r[10].as<double>()});
    return all;
}

// With rowId 0 the first half of the condition is true for each row, which turns the account
// filter off. The casts keep the parameter a 64-bit id despite the comparison with 0.
std::vector<HackReport> PgAdminTransaction::hackReports(int64_t rowId, int limit) {
    pqxx::result rows = tx_.exec_params(
        "SELECT h.id, h.account_id, a.user_id, a.nickname, h.kind, h.reported_at FROM hack_reports h "
        "JOIN accounts a ON a.id = h.account_id WHERE ($1::bigint = 0 OR h.account_id = $1::bigint) "
        "ORDER BY h.id DESC LIMIT $2",
        rowId, limit);
    std::vector<HackReport> reports;
    for (const pqxx::row& r : rows)
        reports.push_back({r[0].as<int64_t>(), r[1].as<int64_t>(), r[2].as<std::string>(),
                           r[3].as<std::string>(), r[4].as<std::string>(), r[5].as<double>()});
    return reports;
}

std::vector<PurchaseRecord> PgAdminTransaction::purchases(int64_t rowId, int limit) {
    // order_id breaks ties between purchases credited at the same moment, so the order and the cut
    // at the limit stay the same from call to call.
    pqxx::result rows = tx_.exec_params(
        "SELECT p.order_id, p.product_id, p.shop_index, p.jewels, p.purchase_time, p.credited_at, "
        "p.account_id, "
        "a.user_id, p.refunded_by, p.refunded_at FROM purchases p JOIN accounts a ON a.id = p.account_id "
        "WHERE ($1::bigint = 0 OR p.account_id = $1::bigint) ORDER BY p.credited_at DESC, p.order_id LIMIT "
        "$2",
        rowId, limit);
    std::vector<PurchaseRecord> all;
    for (const pqxx::row& r : rows) {
        Purchase p{r[0].as<std::string>(), r[1].as<std::string>(), r[2].as<int32_t>(),
                   r[3].as<int32_t>(),     r[4].as<int64_t>(),     r[5].as<double>()};
        all.push_back(
            {p, r[6].as<int64_t>(), r[7].as<std::string>(), r[8].as<std::string>(), r[9].as<double>()});
    }
    return all;
}

// An empty refunded_by means not refunded, and the UPDATE tests it itself, so a repeated call
// returns false and keeps the first operator and time. `by` must not be empty, or the order would
// still count as unmarked. Only the mark is written; the player's jewels are not touched here.
bool PgAdminTransaction::markRefund(const std::string& orderId, const std::string& by, double at) {
    return tx_.exec_params(
                  "UPDATE purchases SET refunded_by = $1, refunded_at = $2 WHERE order_id = $3 AND "
                  "refunded_by = ''",
                  by, at, orderId)
               .affected_rows() == 1;
}

namespace {
// Ends in a space so that a WHERE clause can follow directly. Its nine columns are in the order
// readMessage takes them.
constexpr const char* kMessageSelect =
    "SELECT m.id, m.account_id, a.user_id, a.nickname, m.message, m.sent_at, m.handled_by, m.handled_at, "
    "m.reply FROM player_messages m JOIN accounts a ON a.id = m.account_id ";

PlayerMessage readMessage(const pqxx::row& r) {
    return PlayerMessage{r[0].as<int64_t>(),     r[1].as<int64_t>(),     r[2].as<std::string>(),
                         r[3].as<std::string>(), r[4].as<std::string>(), r[5].as<double>(),
                         r[6].as<std::string>(), r[7].as<double>(),      r[8].as<std::string>()};
}
}  // namespace

std::vector<PlayerMessage> PgAdminTransaction::playerMessages(bool openOnly, int limit) {
    // When openOnly is false, NOT $1 is true and each message passes; when it is true, only those
    // with an empty handled_by remain.
    pqxx::result rows = tx_.exec_params(
        std::string(kMessageSelect) + "WHERE (NOT $1 OR m.handled_by = '') ORDER BY m.id DESC LIMIT $2",
        openOnly, limit);
    std::vector<PlayerMessage> all;
    for (const pqxx::row& r : rows) all.push_back(readMessage(r));
    return all;
}

std::optional<PlayerMessage> PgAdminTransaction::playerMessage(int64_t id) {
    pqxx::result rows = tx_.exec_params(std::string(kMessageSelect) + "WHERE m.id = $1", id);
    if (rows.empty()) return std::nullopt;
    return readMessage(rows[0]);
}

// The same guard as markRefund: a message is handled once, and a later call returns false without
// replacing the stored reply. Here too `by` must be non-empty, since playerMessages and the
// dashboard's open count take an empty handled_by as open.
bool PgAdminTransaction::markMessageHandled(int64_t id, const std::string& by, const std::string& reply,
                                            double at) {
    return tx_.exec_params(
                  "UPDATE player_messages SET handled_by = $1, handled_at = $2, reply = $3 WHERE id = $4 AND "
                  "handled_by = ''",
                  by, at, reply, id)
               .affected_rows() == 1;
}
