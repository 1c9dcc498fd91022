/*
 * Runs the account, profile and mail operations as SQL on the transaction it was given; nothing
 * here commits, so a later throw undoes every write. Lookups that return a whole account note its
 * login key in keysSeen_, setLoginKey replaces the noted key, and saveProfile sends it along so
 * that the save depends on it. A missing row comes back as an empty optional, false or 0, while
 * SQL errors leave as exceptions. PgStorage then decides whether to run the whole work again, with
 * a new object and an empty keysSeen_.
 */
#include "server/storage/PgTransaction.h"

#include <optional>
#include <pqxx/except>
#include <string>

#include "server/storage/PgStatements.h"
#include "server/storage/StorageSql.h"

namespace {

using storage_sql::kAccountColumns;
using storage_sql::kProfileColumns;

// Reads by position, so kAccountColumns and the prepared account_by_user_id statement must both
// list the columns in this order. A NULL in one of them makes as<>() throw instead of giving a
// default.
Account readAccount(const pqxx::row& row) {
    Account account;
    account.rowId = row[0].as<int64_t>();
    account.userId = row[1].as<std::string>();
    account.identity = row[2].as<std::string>();
    account.nickname = row[3].as<std::string>();
    account.securityCode = row[4].as<std::string>();
    account.friendCode = row[5].as<int32_t>();
    account.loginKey = row[6].as<int32_t>();
    account.shopBuyState = row[7].as<std::string>();
    account.banned = row[8].as<bool>();
    account.banReason = row[9].as<std::string>();
    account.hackBanUntil = row[10].as<double>();
    account.keyUsedAt = row[11].as<double>();
    return account;
}

// `first` is the column where the eight strings start: latestProfile passes 0, profileVersions
// passes 2 because version and saved_at come before them, so text(7) then reads column 9. The
// order must match both kProfileColumns and the fields of ProfileStrings.
ProfileStrings readProfile(const pqxx::row& row, int first) {
    auto text = [&](int i) { return row[first + i].as<std::string>(); };
    return ProfileStrings{text(0), text(1), text(2), text(3), text(4), text(5), text(6), text(7)};
}

}  // namespace

// The column name becomes part of the SQL text, since a placeholder cannot stand for a name;
// callers here pass literals. Only the value is bound.
template <typename Key>
std::optional<Account> PgTransaction::findAccount(const char* column, const Key& value) {
    pqxx::result rows = tx_.exec_params(
        std::string("SELECT ") + kAccountColumns + " FROM accounts WHERE " + column + " = $1", value);
    if (rows.empty()) return std::nullopt;
    Account account = readAccount(rows[0]);
    // Remembered for saveProfile. A second lookup of the same account overwrites the key with the
    // one read last.
    keysSeen_[account.rowId] = account.loginKey;
    return account;
}

std::optional<Account> PgTransaction::findAccountByIdentity(const std::string& identity) {
    return findAccount("identity", identity);
}

// Does the same as findAccount through the statement prepared on the connection. It has to note
// the key itself: without that, a save after this lookup would send no key and skip the session
// check.
std::optional<Account> PgTransaction::findAccountByUserId(const std::string& userId) {
    pqxx::result rows = tx_.exec_prepared(pg_statements::kAccountByUserId, userId);
    if (rows.empty()) return std::nullopt;
    Account account = readAccount(rows[0]);
    keysSeen_[account.rowId] = account.loginKey;
    return account;
}

std::optional<Account> PgTransaction::findAccountByFriendCode(int32_t friendCode) {
    return findAccount("friend_code", friendCode);
}

// Looks for a row without reading the account, so keysSeen_ stays as it was. The answer reserves
// nothing.
bool PgTransaction::userIdTaken(const std::string& userId) {
    return !tx_.exec_params("SELECT 1 FROM accounts WHERE user_id = $1", userId).empty();
}

bool PgTransaction::friendCodeTaken(int32_t friendCode) {
    return !tx_.exec_params("SELECT 1 FROM accounts WHERE friend_code = $1", friendCode).empty();
}

// Leaves key_used_at to the column's default and does not note the login key. A saveProfile in the
// same transaction therefore runs without the key condition, unless the account is looked up or
// setLoginKey is called first. exec_params1 throws unless exactly one row comes back.
int64_t PgTransaction::createAccount(const Account& a) {
    pqxx::row id = tx_.exec_params1(
        "INSERT INTO accounts (user_id, identity, nickname, security_code, friend_code, login_key, "
        "shop_buy_state, banned, ban_reason, hack_ban_until) VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, "
        "$10) "
        "RETURNING id",
        a.userId, a.identity, a.nickname, a.securityCode, a.friendCode, a.loginKey, a.shopBuyState, a.banned,
        a.banReason, a.hackBanUntil);
    return id[0].as<int64_t>();
}

// Failures are counted against the current key, so a new key starts again from 0.
void PgTransaction::setLoginKey(int64_t rowId, int32_t loginKey, double at) {
    tx_.exec_params("UPDATE accounts SET login_key = $1, key_failures = 0, key_used_at = $2 WHERE id = $3",
                    loginKey, at, rowId);
    // Keeps the noted key in step with this transaction's own write. If 5 was read and 9 is set
    // here, a later saveProfile would otherwise still send 5, match nothing and throw as if
    // another process had changed the key.
    keysSeen_[rowId] = loginKey;
}

void PgTransaction::markLoginKeyUsed(int64_t rowId, double at) {
    tx_.exec_params("UPDATE accounts SET key_used_at = $1 WHERE id = $2", at, rowId);
}

// Adds in SQL, so concurrent calls do not lose each other's counts, and returns the new total: 3
// stored plus 2 gives 5. Returns 0 when the account is gone or has another key by now, so late
// failures never count against a newer key.
int PgTransaction::addKeyFailures(int64_t rowId, int32_t loginKey, int failures) {
    pqxx::result rows = tx_.exec_params(
        "UPDATE accounts SET key_failures = key_failures + $1 WHERE id = $2 AND login_key = $3 "
        "RETURNING key_failures",
        failures, rowId, loginKey);
    return rows.empty() ? 0 : rows[0][0].as<int>();
}

// The key in the condition protects a newer login: if the account has received another key since,
// nothing changes and the result is false.
bool PgTransaction::revokeLoginKey(int64_t rowId, int32_t loginKey) {
    return tx_.exec_params("UPDATE accounts SET login_key = -1 WHERE id = $1 AND login_key = $2", rowId,
                           loginKey)
               .affected_rows() == 1;
}

// Writes flag and reason together, so lifting a ban also replaces the old reason with the one
// passed.
void PgTransaction::setBan(int64_t rowId, bool banned, const std::string& reason) {
    tx_.exec_params("UPDATE accounts SET banned = $1, ban_reason = $2 WHERE id = $3", banned, reason, rowId);
}

void PgTransaction::setHackBanUntil(int64_t rowId, double until) {
    tx_.exec_params("UPDATE accounts SET hack_ban_until = $1 WHERE id = $2", until, rowId);
}

void PgTransaction::addHackReport(int64_t rowId, const std::string& kind, double at) {
    tx_.exec_params("INSERT INTO hack_reports (account_id, kind, reported_at) VALUES ($1, $2, $3)", rowId,
                    kind, at);
}

// The highest version number decides, not saved_at. Empty when the account has no stored version.
std::optional<ProfileStrings> PgTransaction::latestProfile(int64_t rowId) {
    pqxx::result rows = tx_.exec_params(std::string("SELECT ") + kProfileColumns +
                                            " FROM profile_versions WHERE account_id = $1 "
                                            "ORDER BY version DESC LIMIT 1",
                                        rowId);
    if (rows.empty()) return std::nullopt;
    return readProfile(rows[0], 0);
}

void PgTransaction::saveProfile(int64_t rowId, const ProfileStrings& p, double savedAt, int keepVersions) {
    // One round trip. Two processes saving the same account at once would pick the same next
    // version number: the counter's update takes the account's row lock, so the second waits and
    // then counts on from the first's number. The update also requires the login key this
    // transaction read: when an operator's restore changed it meanwhile, nothing is stored and the
    // transaction runs again, whose key check then refuses the ended session.
    auto seen = keysSeen_.find(rowId);
    // Stays empty when this transaction never noted a key for the account; it is then sent as NULL
    // and the save has no key condition.
    std::optional<int32_t> key;
    if (seen != keysSeen_.end()) key = seen->second;
    // Arguments are matched by position: the row id is $1, the eight strings are $3 to $10,
    // keepVersions is $11 and the key $12. A change to the order here needs the same change in the
    // prepared statement.
    pqxx::result saved = tx_.exec_prepared(pg_statements::kSaveProfile, rowId, savedAt, p.charInfo, p.petRank,
                                           p.petCard, p.itemCount, p.weaponDeck, p.weaponInven, p.questValue,
                                           p.questGetValue, keepVersions, key);
    // serialization_failure is a kind of transaction_rollback, which PgStorage::attempt answers
    // with another run up to its limit. Without a key, an empty result passes silently.
    if (key && saved.empty()) throw pqxx::serialization_failure("the account's session changed while saving");
}

std::vector<ProfileVersion> PgTransaction::profileVersions(int64_t rowId) {
    pqxx::result rows =
        tx_.exec_params(std::string("SELECT version, saved_at, ") + kProfileColumns +
                            " FROM profile_versions WHERE account_id = $1 ORDER BY version DESC",
                        rowId);
    std::vector<ProfileVersion> versions;
    for (const pqxx::row& row : rows)
        versions.push_back({row[0].as<int64_t>(), row[1].as<double>(), readProfile(row, 2)});
    return versions;
}

std::vector<Mail> PgTransaction::unclaimedMails(int64_t rowId) {
    // Must come before the query: mail rows it adds for this account in the same transaction are
    // then part of the list returned below.
    PgAdminTransaction::deliverBroadcasts(tx_, rowId);
    pqxx::result rows = tx_.exec_params(
        "SELECT id, from_name, to_name, send_time, mail_type, temp_value, value, message "
        "FROM mails WHERE account_id = $1 AND NOT claimed ORDER BY id",
        rowId);
    std::vector<Mail> mails;
    for (const pqxx::row& row : rows) {
        mails.push_back(Mail{row[0].as<int32_t>(), row[1].as<std::string>(), row[2].as<std::string>(),
                             row[3].as<std::string>(), row[4].as<std::string>(), row[5].as<int32_t>(),
                             row[6].as<int32_t>(), row[7].as<std::string>()});
    }
    return mails;
}

// The returned id is the number claimRewardMail later expects as uniqueIndex.
int32_t PgTransaction::addMail(int64_t rowId, const Mail& m) {
    pqxx::row id = tx_.exec_params1(
        "INSERT INTO mails (account_id, from_name, to_name, send_time, mail_type, temp_value, value, "
        "message) "
        "VALUES ($1, $2, $3, $4, $5, $6, $7, $8) RETURNING id",
        rowId, m.from, m.to, m.sendTime, m.mailType, m.tempValue, m.value, m.message);
    return id[0].as<int32_t>();
}

// False covers several cases alike: no such mail, a mail of another account, one already claimed,
// or one of type 'Mail', which cannot be claimed here.
bool PgTransaction::claimRewardMail(int64_t rowId, int32_t uniqueIndex, double at) {
    // A concurrent claim of the same mail waits for the row and then re-checks "NOT claimed" against
    // the winner's commit, so it changes nothing.
    pqxx::result claimed = tx_.exec_params(
        "UPDATE mails SET claimed = TRUE, claimed_at = $1 WHERE id = $2 AND account_id = $3 AND NOT claimed "
        "AND mail_type <> 'Mail'",
        at, uniqueIndex, rowId);
    return claimed.affected_rows() == 1;
}
