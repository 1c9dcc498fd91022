/*
 * Runs the account, profile and mail operations as prepared SQL on the connection handed to the
 * constructor. Each method builds its statement, binds the values by position, steps it and copies
 * the columns into plain structs. Row ids link the methods: createAccount and the account lookups
 * supply the id that the other methods take. Changes that depend on a condition put it in the
 * WHERE clause and learn from the changed row count or a RETURNING row whether it held. No method
 * here begins or commits a transaction, so several calls succeed or fail together with the one
 * around them.
 */
#include "server/storage/SqliteTransaction.h"

#include <string>

#include "server/storage/SqliteStatement.h"
#include "server/storage/StorageError.h"
#include "server/storage/StorageSql.h"

namespace {

using storage_sql::kAccountColumns;
using storage_sql::kProfileColumns;

// Reads by position, so the order here must match kAccountColumns; a column added to or moved in
// that list shifts the fields unless this function changes with it.
Account readAccount(const SqliteStatement& row) {
    Account account;
    account.rowId = row.int64At(0);
    account.userId = row.textAt(1);
    account.identity = row.textAt(2);
    account.nickname = row.textAt(3);
    account.securityCode = row.textAt(4);
    account.friendCode = static_cast<int32_t>(row.int64At(5));
    account.loginKey = static_cast<int32_t>(row.int64At(6));
    account.shopBuyState = row.textAt(7);
    account.banned = row.int64At(8) != 0;
    account.banReason = row.textAt(9);
    account.hackBanUntil = row.doubleAt(10);
    account.keyUsedAt = row.doubleAt(11);
    return account;
}

// `first` is the index of the first of eight adjacent profile columns: latestProfile selects
// nothing before them and passes 0, while profileVersions puts version and saved_at in front and
// passes 2, which reads columns 2 to 9.
ProfileStrings readProfile(const SqliteStatement& row, int first) {
    return ProfileStrings{row.textAt(first),     row.textAt(first + 1), row.textAt(first + 2),
                          row.textAt(first + 3), row.textAt(first + 4), row.textAt(first + 5),
                          row.textAt(first + 6), row.textAt(first + 7)};
}

}  // namespace

// `column` becomes part of the SQL text, so it must be a fixed name from the code, as in the two
// callers below; only `value` is bound.
std::optional<Account> SqliteTransaction::findAccount(const char* column, const std::string& value) {
    SqliteStatement query(
        db_, std::string("SELECT ") + kAccountColumns + " FROM accounts WHERE " + column + " = ?");
    query.bind(1, value);
    if (!query.step()) return std::nullopt;
    return readAccount(query);
}

std::optional<Account> SqliteTransaction::findAccountByIdentity(const std::string& identity) {
    return findAccount("identity", identity);
}

std::optional<Account> SqliteTransaction::findAccountByUserId(const std::string& userId) {
    return findAccount("user_id", userId);
}

// The query selects a constant because only the existence of a row matters: step() is true when
// there is one.
bool SqliteTransaction::userIdTaken(const std::string& userId) {
    SqliteStatement query(db_, "SELECT 1 FROM accounts WHERE user_id = ?");
    return query.bind(1, userId).step();
}

bool SqliteTransaction::friendCodeTaken(int32_t friendCode) {
    SqliteStatement query(db_, "SELECT 1 FROM accounts WHERE friend_code = ?");
    return query.bind(1, int64_t{friendCode}).step();
}

// Ignores a.rowId and a.keyUsedAt, and leaves key_used_at, key_failures and profile_version to the
// table's defaults.
int64_t SqliteTransaction::createAccount(const Account& a) {
    SqliteStatement insert(db_,
                           "INSERT INTO accounts (user_id, identity, nickname, security_code, friend_code, "
                           "login_key, shop_buy_state, banned, ban_reason, hack_ban_until) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    insert.bind(1, a.userId).bind(2, a.identity).bind(3, a.nickname).bind(4, a.securityCode);
    insert.bind(5, int64_t{a.friendCode}).bind(6, int64_t{a.loginKey}).bind(7, a.shopBuyState);
    insert.bind(8, int64_t{a.banned ? 1 : 0}).bind(9, a.banReason).bind(10, a.hackBanUntil);
    insert.run();
    // The connection remembers only its latest insert, so this has to be read before another
    // insert runs on it.
    return sqlite3_last_insert_rowid(db_);
}

// A new key starts with no failures: the count is cleared in the same UPDATE, so failures against
// the old key never weigh on the new one.
void SqliteTransaction::setLoginKey(int64_t rowId, int32_t loginKey, double at) {
    SqliteStatement(db_, "UPDATE accounts SET login_key = ?, key_failures = 0, key_used_at = ? WHERE id = ?")
        .bind(1, int64_t{loginKey})
        .bind(2, at)
        .bind(3, rowId)
        .run();
}

void SqliteTransaction::markLoginKeyUsed(int64_t rowId, double at) {
    SqliteStatement(db_, "UPDATE accounts SET key_used_at = ? WHERE id = ?").bind(1, at).bind(2, rowId).run();
}

// Adds to the count only while `loginKey` is still the account's key, and returns the new total: a
// stored 2 with `failures` 3 gives 5. When the key has been replaced or the account does not
// exist, no row matches and the result is 0.
int SqliteTransaction::addKeyFailures(int64_t rowId, int32_t loginKey, int failures) {
    SqliteStatement update(
        db_,
        "UPDATE accounts SET key_failures = key_failures + ? WHERE id = ? AND login_key = ? "
        "RETURNING key_failures");
    update.bind(1, int64_t{failures}).bind(2, rowId).bind(3, int64_t{loginKey});
    int count = update.step() ? static_cast<int>(update.int64At(0)) : 0;
    // A RETURNING statement is finished only once it is stepped past its last row, and SQLite
    // refuses a COMMIT while a writing statement is unfinished. The count is copied out before
    // this, as stepping on ends the row.
    while (update.step()) {
    }
    return count;
}

// Overwrites the key with -1 only if it is still the given one, so a late call cannot revoke a key
// issued since; it then returns false.
bool SqliteTransaction::revokeLoginKey(int64_t rowId, int32_t loginKey) {
    SqliteStatement(db_, "UPDATE accounts SET login_key = -1 WHERE id = ? AND login_key = ?")
        .bind(1, rowId)
        .bind(2, int64_t{loginKey})
        .run();
    // Counts the rows of the last finished write on the connection, so no other write may come
    // between the UPDATE and this line.
    return sqlite3_changes(db_) == 1;
}

// The reason is overwritten whichever way `banned` goes, so lifting a ban also replaces the stored
// reason. An unknown row id changes nothing and raises no error here.
void SqliteTransaction::setBan(int64_t rowId, bool banned, const std::string& reason) {
    SqliteStatement update(db_, "UPDATE accounts SET banned = ?, ban_reason = ? WHERE id = ?");
    update.bind(1, int64_t{banned ? 1 : 0}).bind(2, reason).bind(3, rowId).run();
}

void SqliteTransaction::setHackBanUntil(int64_t rowId, double until) {
    SqliteStatement(db_, "UPDATE accounts SET hack_ban_until = ? WHERE id = ?")
        .bind(1, until)
        .bind(2, rowId)
        .run();
}

void SqliteTransaction::addHackReport(int64_t rowId, const std::string& kind, double at) {
    SqliteStatement insert(db_, "INSERT INTO hack_reports (account_id, kind, reported_at) VALUES (?, ?, ?)");
    insert.bind(1, rowId).bind(2, kind).bind(3, at).run();
}

// The highest version number decides which profile is latest, not the time it was saved; nullopt
// means that no version is stored.
std::optional<ProfileStrings> SqliteTransaction::latestProfile(int64_t rowId) {
    SqliteStatement query(db_,
                          std::string("SELECT ") + kProfileColumns +
                              " FROM profile_versions WHERE account_id = ? ORDER BY version DESC LIMIT 1");
    if (!query.bind(1, rowId).step()) return std::nullopt;
    return readProfile(query, 0);
}

void SqliteTransaction::saveProfile(int64_t rowId, const ProfileStrings& p, double savedAt,
                                    int keepVersions) {
    // The account's version counter numbers the versions, as on PostgreSQL (the one writer orders
    // the saves here).
    SqliteStatement next(db_,
                         "UPDATE accounts SET profile_version = profile_version + 1 WHERE id = ? "
                         "RETURNING profile_version");
    // An unknown account is refused here, before a version row is inserted for it.
    if (!next.bind(1, rowId).step()) throw StorageError("no account to save a profile for");
    const int64_t version = next.int64At(0);
    while (next.step()) {
    }
    // Eleven placeholders: account, version and time first, then the eight of kProfileColumns.
    SqliteStatement insert(db_, std::string("INSERT INTO profile_versions (account_id, version, saved_at, ") +
                                    kProfileColumns + ") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    insert.bind(1, rowId).bind(2, version).bind(3, savedAt);
    // The order must match kProfileColumns, as it does in readProfile; text i goes to placeholder
    // 4 + i, so the last one is 11.
    const std::string* texts[] = {&p.charInfo,   &p.petRank,     &p.petCard,    &p.itemCount,
                                  &p.weaponDeck, &p.weaponInven, &p.questValue, &p.questGetValue};
    for (int i = 0; i < 8; ++i) insert.bind(4 + i, *texts[i]);
    insert.run();
    SqliteStatement prune(db_, "DELETE FROM profile_versions WHERE account_id = ? AND version <= ?");
    // Deletes by number: after saving version 10 with keepVersions 3, versions up to 7 go and 8, 9
    // and 10 stay. With keepVersions 0 the version just saved would go too.
    prune.bind(1, rowId).bind(2, version - keepVersions).run();
}

std::vector<ProfileVersion> SqliteTransaction::profileVersions(int64_t rowId) {
    SqliteStatement query(db_, std::string("SELECT version, saved_at, ") + kProfileColumns +
                                   " FROM profile_versions WHERE account_id = ? ORDER BY version DESC");
    query.bind(1, rowId);
    std::vector<ProfileVersion> versions;
    while (query.step()) versions.push_back({query.int64At(0), query.doubleAt(1), readProfile(query, 2)});
    return versions;
}

std::vector<Mail> SqliteTransaction::unclaimedMails(int64_t rowId) {
    // Comes before the SELECT so that mails it adds for this account are already in the list
    // returned.
    SqliteAdminTransaction::deliverBroadcasts(db_, rowId);
    SqliteStatement query(db_,
                          "SELECT id, from_name, to_name, send_time, mail_type, temp_value, value, message "
                          "FROM mails WHERE account_id = ? AND claimed = 0 ORDER BY id");
    query.bind(1, rowId);
    std::vector<Mail> mails;
    while (query.step()) {
        mails.push_back(Mail{static_cast<int32_t>(query.int64At(0)), query.textAt(1), query.textAt(2),
                             query.textAt(3), query.textAt(4), static_cast<int32_t>(query.int64At(5)),
                             static_cast<int32_t>(query.int64At(6)), query.textAt(7)});
    }
    return mails;
}

// Returns the new mail's id, which is also the first value unclaimedMails gives for it and the one
// claimRewardMail takes as uniqueIndex.
int32_t SqliteTransaction::addMail(int64_t rowId, const Mail& m) {
    SqliteStatement insert(
        db_,
        "INSERT INTO mails (account_id, from_name, to_name, send_time, mail_type, temp_value, "
        "value, message) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    insert.bind(1, rowId).bind(2, m.from).bind(3, m.to).bind(4, m.sendTime).bind(5, m.mailType);
    insert.bind(6, int64_t{m.tempValue}).bind(7, int64_t{m.value}).bind(8, m.message).run();
    return static_cast<int32_t>(sqlite3_last_insert_rowid(db_));
}

// The WHERE clause makes a claim succeed once: a second claim, a mail of another account, an
// unknown id and a mail of type 'Mail' all change no row and return false alike.
bool SqliteTransaction::claimRewardMail(int64_t rowId, int32_t uniqueIndex, double at) {
    SqliteStatement update(db_,
                           "UPDATE mails SET claimed = 1, claimed_at = ? WHERE id = ? AND account_id = ? "
                           "AND claimed = 0 AND mail_type <> 'Mail'");
    update.bind(1, at).bind(2, int64_t{uniqueIndex}).bind(3, rowId).run();
    return sqlite3_changes(db_) == 1;
}

// findAccount binds its value as text, so the lookup by an integer code has a query of its own.
std::optional<Account> SqliteTransaction::findAccountByFriendCode(int32_t friendCode) {
    SqliteStatement query(db_,
                          std::string("SELECT ") + kAccountColumns + " FROM accounts WHERE friend_code = ?");
    if (!query.bind(1, int64_t{friendCode}).step()) return std::nullopt;
    return readAccount(query);
}
