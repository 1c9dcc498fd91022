#include "server/storage/SqliteMigrations.h"

#include "server/storage/SqliteStatement.h"

const std::vector<Migration>& SqliteMigrations::all() {
    static const std::vector<Migration> migrations = {
        {1, R"sql(
CREATE TABLE accounts (
    id INTEGER PRIMARY KEY,
    user_id TEXT NOT NULL UNIQUE,
    identity TEXT NOT NULL UNIQUE,
    nickname TEXT NOT NULL,
    security_code TEXT NOT NULL,
    friend_code INTEGER NOT NULL UNIQUE,
    login_key INTEGER NOT NULL,
    shop_buy_state TEXT NOT NULL,
    banned INTEGER NOT NULL DEFAULT 0,
    ban_reason TEXT NOT NULL DEFAULT '',
    hack_ban_until REAL NOT NULL DEFAULT 0
);
CREATE TABLE profile_versions (
    account_id INTEGER NOT NULL REFERENCES accounts(id),
    version INTEGER NOT NULL,
    saved_at REAL NOT NULL,
    char_info TEXT NOT NULL,
    pet_rank TEXT NOT NULL,
    pet_card TEXT NOT NULL,
    item_count TEXT NOT NULL,
    weapon_deck TEXT NOT NULL,
    weapon_inven TEXT NOT NULL,
    quest_value TEXT NOT NULL,
    quest_get_value TEXT NOT NULL,
    PRIMARY KEY (account_id, version)
);
CREATE TABLE mails (
    id INTEGER PRIMARY KEY,
    account_id INTEGER NOT NULL REFERENCES accounts(id),
    from_name TEXT NOT NULL,
    to_name TEXT NOT NULL,
    send_time TEXT NOT NULL,
    mail_type TEXT NOT NULL,
    temp_value INTEGER NOT NULL,
    value INTEGER NOT NULL,
    message TEXT NOT NULL,
    claimed INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX mails_by_account ON mails (account_id, claimed, id);
CREATE TABLE hack_reports (
    id INTEGER PRIMARY KEY,
    account_id INTEGER NOT NULL REFERENCES accounts(id),
    kind TEXT NOT NULL,
    reported_at REAL NOT NULL
);
)sql"},
        {2, R"sql(
ALTER TABLE mails ADD COLUMN claimed_at REAL NOT NULL DEFAULT 0;
CREATE TABLE purchases (
    order_id TEXT PRIMARY KEY,
    account_id INTEGER NOT NULL REFERENCES accounts(id),
    product_id TEXT NOT NULL,
    shop_index INTEGER NOT NULL,
    jewels INTEGER NOT NULL,
    purchase_time INTEGER NOT NULL,
    credited_at REAL NOT NULL
);
CREATE TABLE recommendations (
    recommender_id INTEGER PRIMARY KEY REFERENCES accounts(id),
    recommended_id INTEGER NOT NULL REFERENCES accounts(id),
    recommended_at REAL NOT NULL
);
CREATE TABLE nickname_claims (
    name_key TEXT PRIMARY KEY,
    account_id INTEGER NOT NULL UNIQUE REFERENCES accounts(id)
);
CREATE TABLE player_messages (
    id INTEGER PRIMARY KEY,
    account_id INTEGER NOT NULL REFERENCES accounts(id),
    message TEXT NOT NULL,
    sent_at REAL NOT NULL
);
CREATE TABLE key_failures (
    user_id TEXT NOT NULL,
    address TEXT NOT NULL,
    failed_at REAL NOT NULL
);
CREATE INDEX key_failures_by_subject ON key_failures (user_id, address, failed_at);
CREATE INDEX key_failures_by_time ON key_failures (failed_at);
CREATE TABLE ranking_scores (
    board INTEGER NOT NULL,
    day INTEGER NOT NULL,
    account_id INTEGER NOT NULL REFERENCES accounts(id),
    score INTEGER NOT NULL,
    reached_at REAL NOT NULL,
    PRIMARY KEY (board, day, account_id)
);
CREATE INDEX ranking_scores_by_rank ON ranking_scores (board, day, score, reached_at);
CREATE TABLE ranking_rewards (
    board INTEGER NOT NULL,
    day INTEGER NOT NULL,
    account_id INTEGER NOT NULL REFERENCES accounts(id),
    rewarded_at REAL NOT NULL,
    PRIMARY KEY (board, day, account_id)
);
)sql"},
        // Sessions: failed key checks counted on the account and a key's last use (existing keys count
        // as used now); account creations per address; whether a recommendation paid the code's owner;
        // the kind of key a nickname claim holds (claims of kind 1 are re-keyed at start).
        {3, R"sql(
ALTER TABLE accounts ADD COLUMN key_failures INTEGER NOT NULL DEFAULT 0;
ALTER TABLE accounts ADD COLUMN key_used_at REAL NOT NULL DEFAULT 0;
UPDATE accounts SET key_used_at = CAST(strftime('%s', 'now') AS REAL);
DROP TABLE key_failures;
CREATE TABLE account_creations (
    address TEXT NOT NULL,
    created_at REAL NOT NULL
);
CREATE INDEX account_creations_by_address ON account_creations (address, created_at);
CREATE INDEX account_creations_by_time ON account_creations (created_at);
ALTER TABLE recommendations ADD COLUMN owner_paid INTEGER NOT NULL DEFAULT 1;
CREATE INDEX recommendations_by_recommended ON recommendations (recommended_id, owner_paid);
ALTER TABLE nickname_claims ADD COLUMN key_version INTEGER NOT NULL DEFAULT 1;
CREATE INDEX nickname_claims_by_version ON nickname_claims (key_version);
)sql"},
        // The account's profile version counter (one statement numbers a save), set to its newest.
        {4, R"sql(
ALTER TABLE accounts ADD COLUMN profile_version BIGINT NOT NULL DEFAULT 0;
UPDATE accounts SET profile_version =
    COALESCE((SELECT MAX(version) FROM profile_versions WHERE profile_versions.account_id = accounts.id), 0);
)sql"},
    };
    return migrations;
}

int SqliteMigrations::apply(sqlite3* db) {
    SqliteStatement::exec(db,
                          "CREATE TABLE IF NOT EXISTS schema_migrations (version INTEGER PRIMARY KEY, "
                          "applied_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP)");
    int current = 0;
    {
        SqliteStatement query(db, "SELECT COALESCE(MAX(version), 0) FROM schema_migrations");
        if (query.step()) current = static_cast<int>(query.int64At(0));
    }
    for (const Migration& migration : all()) {
        if (migration.version <= current) continue;
        SqliteStatement::exec(db, "BEGIN IMMEDIATE");
        try {
            SqliteStatement::exec(db, migration.up);
            SqliteStatement(db, "INSERT INTO schema_migrations (version) VALUES (?)")
                .bind(1, int64_t{migration.version})
                .run();
            SqliteStatement::exec(db, "COMMIT");
        } catch (...) {
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
        current = migration.version;
    }
    return current;
}
