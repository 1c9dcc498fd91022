// Players, their mails (and mails to everyone), hack reports, purchases and messages on SQLite.
#include <algorithm>
#include <string>

#include "server/storage/AdminSql.h"
#include "server/storage/SqliteAdminTransaction.h"
#include "server/storage/SqliteStatement.h"

namespace {

// Reads by position, so the order here must match admin_sql::kSummaryColumns; a column moved there
// lands in another field here without any error.
AccountSummary readSummary(const SqliteStatement& row) {
    return AccountSummary{
        row.int64At(0),      row.textAt(1), row.textAt(2),   static_cast<int32_t>(row.int64At(3)),
        row.int64At(4) != 0, row.textAt(5), row.doubleAt(6), row.doubleAt(7),
        row.doubleAt(8)};
}

// Takes eight consecutive columns starting at `first`, in the order id, from, to, send time, type,
// temp value, value, message. Both callers pass 0 and put their extra columns from index 8 on. The
// 64-bit id is narrowed to 32 bits.
Mail readMail(const SqliteStatement& row, int first) {
    return Mail{static_cast<int32_t>(row.int64At(first)),
                row.textAt(first + 1),
                row.textAt(first + 2),
                row.textAt(first + 3),
                row.textAt(first + 4),
                static_cast<int32_t>(row.int64At(first + 5)),
                static_cast<int32_t>(row.int64At(first + 6)),
                row.textAt(first + 7)};
}

}  // namespace

// Builds the query behind every account lookup in this class. `where` is pasted into the SQL, so
// callers pass fixed conditions on the alias `a` and hand over variable text through `values`, one
// `?` for each value in the same order.
std::vector<AccountSummary> SqliteAdminTransaction::summaries(const std::string& where,
                                                              const std::vector<std::string>& values,
                                                              int limit) {
    SqliteStatement query(db_, std::string("SELECT ") + admin_sql::kSummaryColumns +
                                   " FROM accounts a WHERE " + where + " ORDER BY a.id LIMIT ?");
    // SQLite numbers parameters from 1. With the two values of searchAccounts the loop fills 1 and
    // 2, and `index` is left at 3 for the LIMIT.
    int index = 1;
    for (const std::string& value : values) query.bind(index++, value);
    query.bind(index, int64_t{limit});
    std::vector<AccountSummary> found;
    while (query.step()) found.push_back(readSummary(query));
    return found;
}

std::vector<AccountSummary> SqliteAdminTransaction::searchAccounts(const std::string& text, int limit) {
    // Exact user ids and friend codes first (indexed), then nicknames containing the text.
    const bool code =
        !text.empty() && text.size() <= 9 && text.find_first_not_of("0123456789") == std::string::npos;
    // Only one to nine digits count as a friend code, because CAST reads leading digits and would
    // turn "12ab" into 12 and "abc" into 0. Other text binds -1 instead, which keeps the number of
    // values equal to the placeholders. Leading zeros vanish: "007" looks for code 7.
    std::vector<AccountSummary> found =
        summaries("a.user_id = ? OR a.friend_code = CAST(? AS INTEGER)", {text, code ? text : "-1"}, limit);
    // The C++ literal '\\' reaches SQLite as one backslash, the character that makes a following %
    // or _ in the pattern literal.
    std::vector<AccountSummary> named =
        summaries("a.nickname LIKE ? ESCAPE '\\'", {admin_sql::containsPattern(text)}, limit);
    // Each query is limited on its own, so together they may return up to twice `limit`. With a
    // limit of 20 and one exact match, at most 19 accounts found by nickname are added.
    for (const AccountSummary& account : named) {
        if (static_cast<int>(found.size()) >= limit) break;
        // An account can match by id and by nickname; comparing row ids keeps it in the list once,
        // at its earlier place.
        auto same = [&](const AccountSummary& a) { return a.rowId == account.rowId; };
        if (std::none_of(found.begin(), found.end(), same)) found.push_back(account);
    }
    return found;
}

// The id is passed as a string like all values of summaries; the column's INTEGER affinity turns
// it back into a number for the comparison.
std::optional<AccountSummary> SqliteAdminTransaction::accountSummary(int64_t rowId) {
    std::vector<AccountSummary> found = summaries("a.id = ?", {std::to_string(rowId)}, 1);
    if (found.empty()) return std::nullopt;
    return found.front();
}

// Changes only the end time, not `banned` or the reason. An end of 0 is never picked by
// liftExpiredBans, so such a ban stays until something else lifts it. An unknown row id changes
// nothing and reports nothing.
void SqliteAdminTransaction::setBanUntil(int64_t rowId, double until) {
    SqliteStatement(db_, "UPDATE accounts SET ban_until = ? WHERE id = ?")
        .bind(1, until)
        .bind(2, rowId)
        .run();
}

// Returns the accounts as they were read before the updates, so the caller sees their state from
// while they were banned. A ban ending exactly at `now` is lifted. One call handles at most 1000
// accounts, lowest ids first; the rest stay due for a later call.
std::vector<AccountSummary> SqliteAdminTransaction::liftExpiredBans(double now) {
    std::vector<AccountSummary> due = summaries(
        "a.banned <> 0 AND a.ban_until > 0 AND a.ban_until <= CAST(? AS REAL)", {std::to_string(now)}, 1000);
    for (const AccountSummary& account : due) {
        SqliteStatement(db_, "UPDATE accounts SET banned = 0, ban_reason = '', ban_until = 0 WHERE id = ?")
            .bind(1, account.rowId)
            .run();
    }
    return due;
}

// Delivers pending broadcasts first, so mails to everyone show up even if the account has not
// fetched its list yet. This makes the call a possible write, not a plain read.
std::vector<MailRecord> SqliteAdminTransaction::mailsOf(int64_t rowId, int limit) {
    deliverBroadcasts(db_, rowId);
    SqliteStatement query(db_,
                          "SELECT id, from_name, to_name, send_time, mail_type, temp_value, value, message, "
                          "claimed, claimed_at, broadcast_id FROM mails WHERE account_id = ? "
                          "ORDER BY id DESC LIMIT ?");
    query.bind(1, rowId).bind(2, int64_t{limit});
    std::vector<MailRecord> mails;
    while (query.step())
        mails.push_back({readMail(query, 0), query.int64At(8) != 0, query.doubleAt(9), query.int64At(10)});
    return mails;
}

// An account qualifies if its id is not above the highest one that existed at sending: with
// last_account_id 50, account 50 gets the mail and account 51 does not.
void SqliteAdminTransaction::deliverBroadcasts(sqlite3* db, int64_t rowId) {
    // Shared by the check and the copy so both mean the same broadcasts. The numbered ?1 lets a
    // single bind fill each place the row id is used.
    const char* pending =
        "FROM broadcast_mails b WHERE b.last_account_id >= ?1 AND NOT EXISTS (SELECT 1 FROM mails m "
        "WHERE m.account_id = ?1 AND m.broadcast_id = b.id)";
    // An INSERT takes the write lock even when its SELECT finds no rows, so this probe keeps the
    // usual case a pure read.
    SqliteStatement any(db, std::string("SELECT 1 ") + pending + " LIMIT 1");
    if (!any.bind(1, rowId).step()) return;
    // Copies in broadcast order, so later broadcasts get higher mail ids and mailsOf lists them
    // first. The unique index on account and broadcast backs up the NOT EXISTS, and ON CONFLICT
    // skips a copy that is already there.
    SqliteStatement copy(db,
                         std::string("INSERT INTO mails (account_id, from_name, to_name, send_time, "
                                     "mail_type, temp_value, value, message, broadcast_id) "
                                     "SELECT ?1, b.from_name, (SELECT user_id FROM accounts WHERE id = ?1), "
                                     "b.send_time, b.mail_type, b.temp_value, b.value, b.message, b.id ") +
                             pending + " ORDER BY b.id ON CONFLICT DO NOTHING");
    copy.bind(1, rowId).run();
}

// Stores one row however many accounts there are; deliverBroadcasts makes the copies later. MAX
// without GROUP BY yields a row even when there are no accounts, and COALESCE then stores 0 as the
// last account.
int64_t SqliteAdminTransaction::addBroadcast(const Mail& m, const std::string& sentBy, double at) {
    SqliteStatement insert(db_,
                           "INSERT INTO broadcast_mails (last_account_id, from_name, send_time, mail_type, "
                           "temp_value, value, message, sent_by, sent_at) "
                           "SELECT COALESCE(MAX(id), 0), ?, ?, ?, ?, ?, ?, ?, ? FROM accounts");
    insert.bind(1, m.from).bind(2, m.sendTime).bind(3, m.mailType).bind(4, int64_t{m.tempValue});
    insert.bind(5, int64_t{m.value}).bind(6, m.message).bind(7, sentBy).bind(8, at).run();
    // The connection keeps only its latest inserted id, so this must be read before any other
    // insert.
    return sqlite3_last_insert_rowid(db_);
}

// A constant takes the recipient's place in the SELECT, so the first eight columns keep the layout
// readMail expects.
std::vector<BroadcastMail> SqliteAdminTransaction::broadcasts(int limit) {
    SqliteStatement query(db_,
                          "SELECT id, from_name, '', send_time, mail_type, temp_value, value, message, "
                          "last_account_id, sent_by, sent_at FROM broadcast_mails ORDER BY id DESC LIMIT ?");
    query.bind(1, int64_t{limit});
    std::vector<BroadcastMail> all;
    while (query.step())
        all.push_back(
            {query.int64At(0), readMail(query, 0), query.int64At(8), query.textAt(9), query.doubleAt(10)});
    return all;
}

// A rowId of 0 turns the account filter off and lists the reports of all accounts. The id is bound
// twice because each plain `?` is a parameter of its own.
std::vector<HackReport> SqliteAdminTransaction::hackReports(int64_t rowId, int limit) {
    SqliteStatement query(db_,
                          "SELECT h.id, h.account_id, a.user_id, a.nickname, h.kind, h.reported_at "
                          "FROM hack_reports h JOIN accounts a ON a.id = h.account_id "
                          "WHERE (? = 0 OR h.account_id = ?) ORDER BY h.id DESC LIMIT ?");
    query.bind(1, rowId).bind(2, rowId).bind(3, int64_t{limit});
    std::vector<HackReport> reports;
    while (query.step())
        reports.push_back({query.int64At(0), query.int64At(1), query.textAt(2), query.textAt(3),
                           query.textAt(4), query.doubleAt(5)});
    return reports;
}

// A rowId of 0 lists every account's purchases, as in hackReports. Ordering by order id after the
// credit time keeps purchases credited at the same moment in a fixed order.
std::vector<PurchaseRecord> SqliteAdminTransaction::purchases(int64_t rowId, int limit) {
    SqliteStatement query(
        db_,
        "SELECT p.order_id, p.product_id, p.shop_index, p.jewels, p.purchase_time, "
        "p.credited_at, p.account_id, a.user_id, p.refunded_by, p.refunded_at "
        "FROM purchases p JOIN accounts a ON a.id = p.account_id "
        "WHERE (? = 0 OR p.account_id = ?) ORDER BY p.credited_at DESC, p.order_id LIMIT ?");
    query.bind(1, rowId).bind(2, rowId).bind(3, int64_t{limit});
    std::vector<PurchaseRecord> all;
    while (query.step()) {
        Purchase p{query.textAt(0),
                   query.textAt(1),
                   static_cast<int32_t>(query.int64At(2)),
                   static_cast<int32_t>(query.int64At(3)),
                   query.int64At(4),
                   query.doubleAt(5)};
        all.push_back({p, query.int64At(6), query.textAt(7), query.textAt(8), query.doubleAt(9)});
    }
    return all;
}

// Records the refund only; no jewels are taken back here. The condition on refunded_by lets the
// first call win, and a repeated call or an unknown order returns false.
bool SqliteAdminTransaction::markRefund(const std::string& orderId, const std::string& by, double at) {
    SqliteStatement update(db_,
                           "UPDATE purchases SET refunded_by = ?, refunded_at = ? WHERE order_id = ? AND "
                           "refunded_by = ''");
    update.bind(1, by).bind(2, at).bind(3, orderId).run();
    // Counts the rows of the latest write on this connection, so no other statement may run in
    // between. The order id is the primary key, so the count is 0 or 1.
    return sqlite3_changes(db_) == 1;
}

namespace {
// The column order belongs to readMessage. The trailing space lets callers append their WHERE
// clause directly.
constexpr const char* kMessageSelect =
    "SELECT m.id, m.account_id, a.user_id, a.nickname, m.message, m.sent_at, m.handled_by, m.handled_at, "
    "m.reply FROM player_messages m JOIN accounts a ON a.id = m.account_id ";

PlayerMessage readMessage(const SqliteStatement& q) {
    return PlayerMessage{q.int64At(0),  q.int64At(1), q.textAt(2),   q.textAt(3), q.textAt(4),
                         q.doubleAt(5), q.textAt(6),  q.doubleAt(7), q.textAt(8)};
}
}  // namespace

std::vector<PlayerMessage> SqliteAdminTransaction::playerMessages(bool openOnly, int limit) {
    SqliteStatement query(
        db_, std::string(kMessageSelect) + "WHERE (? = 0 OR m.handled_by = '') ORDER BY m.id DESC LIMIT ?");
    // Binding 0 makes the first half of the condition true for every row, so handled messages are
    // listed too.
    query.bind(1, int64_t{openOnly ? 1 : 0}).bind(2, int64_t{limit});
    std::vector<PlayerMessage> all;
    while (query.step()) all.push_back(readMessage(query));
    return all;
}

std::optional<PlayerMessage> SqliteAdminTransaction::playerMessage(int64_t id) {
    SqliteStatement query(db_, std::string(kMessageSelect) + "WHERE m.id = ?");
    if (!query.bind(1, id).step()) return std::nullopt;
    return readMessage(query);
}

// Works like markRefund: the first operator's name, time and reply stand, and a second attempt
// returns false without overwriting them.
bool SqliteAdminTransaction::markMessageHandled(int64_t id, const std::string& by, const std::string& reply,
                                                double at) {
    SqliteStatement update(db_,
                           "UPDATE player_messages SET handled_by = ?, handled_at = ?, reply = ? "
                           "WHERE id = ? AND handled_by = ''");
    update.bind(1, by).bind(2, at).bind(3, reply).bind(4, id).run();
    return sqlite3_changes(db_) == 1;
}
