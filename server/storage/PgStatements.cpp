/*
 * Registers the account lookup and the profile save as prepared statements. PostgreSQL keeps these
 * per connection, so prepareAll must run on each new one before either is executed, as
 * PgConnectionPool::open() does.
 */
#include "server/storage/PgStatements.h"

#include <string>

#include "server/storage/StorageSql.h"

void pg_statements::prepareAll(pqxx::connection& connection) {
    using storage_sql::kAccountColumns;
    using storage_sql::kProfileColumns;
    connection.prepare(kAccountByUserId,
                       std::string("SELECT ") + kAccountColumns + " FROM accounts WHERE user_id = $1");
    // Raises the version, stores the profile under it and deletes old versions in one statement.
    // An unknown account, or a login key differing from a non-null $12, leaves `next` empty, so
    // nothing is stored or deleted and no row comes back. $11 is how many versions to keep: with
    // 10, saving version 25 deletes 15 and below.
    connection.prepare(
        kSaveProfile,
        std::string("WITH next AS (UPDATE accounts SET profile_version = profile_version + 1 WHERE id = $1 "
                    "AND ($12::integer IS NULL OR login_key = $12) RETURNING profile_version), "
                    "saved AS (INSERT INTO profile_versions (account_id, version, saved_at, ") +
            kProfileColumns +
            ") SELECT $1, profile_version, $2, $3, $4, $5, $6, $7, $8, $9, $10 FROM next RETURNING version), "
            "dropped AS (DELETE FROM profile_versions WHERE account_id = $1 AND version <= "
            "(SELECT version FROM saved) - $11) "
            "SELECT version FROM saved");
}
