/*
 * Brings a database's schema up to date by running an ordered list of numbered SQL scripts. The
 * table schema_migrations records which have run, and its highest number decides where to
 * continue. Each script and its record are committed together, so after a failure the database
 * stands at the last complete step and the next run resumes from there.
 */
#include "server/storage/SqliteMigrations.h"

#include "server/storage/SqliteStatement.h"

// Builds the list on the first call and returns the same one from then on. Versions must rise
// through the list: apply compares each with the last one applied, so a 6 placed before a 5 would
// cause the 5 to be skipped. Changing a script has no effect on databases that already recorded
// its number, so a schema change needs a new entry at the end.
const std::vector<Migration>& SqliteMigrations::all() {
    // Later scripts build on earlier ones: 3 drops a table that 2 creates, and 5 extends purchases
    // and player_messages from 2. Old rows get the default of an added column unless the script
    // fills it, as 3 does for key_used_at and 4 for profile_version. The triggers in 5 act on new
    // inserts only, so older accounts keep created_at 0 and versions saved earlier are missing
    // from account_days. The unique index on broadcast mails leaves out broadcast_id 0, so
    // ordinary mails do not collide.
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
        {5, R"sql(
-- The operator console: operators, their sessions and login failures, the audit log, and what the
-- console records on the game's data (ban end, broadcast mails, handled messages, refunds, removed
-- ranking entries, daily activity).
ALTER TABLE accounts ADD COLUMN created_at REAL NOT NULL DEFAULT 0;
ALTER TABLE accounts ADD COLUMN ban_until REAL NOT NULL DEFAULT 0;
CREATE INDEX accounts_by_created ON accounts (created_at);
CREATE INDEX accounts_by_ban_end ON accounts (ban_until) WHERE ban_until > 0;
-- Creation time without touching the game's insert: stamped right after it.
CREATE TRIGGER accounts_stamp_created AFTER INSERT ON accounts WHEN NEW.created_at = 0 BEGIN
    UPDATE accounts SET created_at = (julianday('now') - 2440587.5) * 86400.0 WHERE id = NEW.id;
END;
ALTER TABLE mails ADD COLUMN broadcast_id INTEGER NOT NULL DEFAULT 0;
CREATE UNIQUE INDEX mails_once_per_broadcast ON mails (account_id, broadcast_id) WHERE broadcast_id > 0;
CREATE TABLE broadcast_mails (
    id INTEGER PRIMARY KEY,
    last_account_id INTEGER NOT NULL,
    from_name TEXT NOT NULL,
    send_time TEXT NOT NULL,
    mail_type TEXT NOT NULL,
    temp_value INTEGER NOT NULL,
    value INTEGER NOT NULL,
    message TEXT NOT NULL,
    sent_by TEXT NOT NULL,
    sent_at REAL NOT NULL
);
ALTER TABLE player_messages ADD COLUMN handled_by TEXT NOT NULL DEFAULT '';
ALTER TABLE player_messages ADD COLUMN handled_at REAL NOT NULL DEFAULT 0;
ALTER TABLE player_messages ADD COLUMN reply TEXT NOT NULL DEFAULT '';
ALTER TABLE purchases ADD COLUMN refunded_by TEXT NOT NULL DEFAULT '';
ALTER TABLE purchases ADD COLUMN refunded_at REAL NOT NULL DEFAULT 0;
CREATE INDEX purchases_by_account ON purchases (account_id, credited_at);
CREATE INDEX purchases_by_time ON purchases (credited_at);
CREATE INDEX hack_reports_by_account ON hack_reports (account_id, reported_at);
CREATE INDEX profile_versions_by_time ON profile_versions (saved_at);
CREATE TABLE account_days (
    day INTEGER NOT NULL,
    account_id INTEGER NOT NULL REFERENCES accounts(id),
    saves INTEGER NOT NULL,
    PRIMARY KEY (day, account_id)
);
-- Every stored version counts as a save of its day (UTC), without touching the game's save.
CREATE TRIGGER profile_versions_count_day AFTER INSERT ON profile_versions BEGIN
    INSERT INTO account_days (day, account_id, saves)
    VALUES (CAST(NEW.saved_at / 86400 AS INTEGER), NEW.account_id, 1)
    ON CONFLICT (day, account_id) DO UPDATE SET saves = saves + 1;
END;
CREATE TABLE ranking_removals (
    board INTEGER NOT NULL,
    day INTEGER NOT NULL,
    account_id INTEGER NOT NULL REFERENCES accounts(id),
    score INTEGER NOT NULL,
    removed_by TEXT NOT NULL,
    removed_at REAL NOT NULL,
    PRIMARY KEY (board, day, account_id)
);
-- A removed entry stays out for the rest of its day: the account's later scores are dropped.
CREATE TRIGGER ranking_scores_skip_removed BEFORE INSERT ON ranking_scores
WHEN EXISTS (SELECT 1 FROM ranking_removals WHERE board = NEW.board AND day = NEW.day
             AND account_id = NEW.account_id) BEGIN
    SELECT RAISE(IGNORE);
END;
CREATE TABLE operators (
    id INTEGER PRIMARY KEY,
    name TEXT NOT NULL UNIQUE,
    role TEXT NOT NULL,
    password_hash TEXT NOT NULL,
    created_at REAL NOT NULL
);
CREATE TABLE operator_sessions (
    token_hash TEXT PRIMARY KEY,
    operator_id INTEGER NOT NULL REFERENCES operators(id),
    csrf_token TEXT NOT NULL,
    created_at REAL NOT NULL,
    expires_at REAL NOT NULL
);
CREATE TABLE operator_login_failures (
    name TEXT NOT NULL,
    address TEXT NOT NULL,
    failed_at REAL NOT NULL
);
CREATE INDEX operator_login_failures_by_name ON operator_login_failures (name, failed_at);
CREATE INDEX operator_login_failures_by_address ON operator_login_failures (address, failed_at);
CREATE TABLE audit_log (
    id INTEGER PRIMARY KEY,
    operator_name TEXT NOT NULL,
    action TEXT NOT NULL,
    target TEXT NOT NULL,
    detail TEXT NOT NULL,
    at REAL NOT NULL
);
)sql"},
    };
    return migrations;
}

// Returns the schema version reached. The connection must not be inside a transaction, since
// SQLite does not nest BEGIN. A database with a higher version than the list is left as it is:
// with 7 recorded and a list ending at 5, nothing runs and 7 is returned.
int SqliteMigrations::apply(sqlite3* db) {
    // Created apart from the numbered scripts, because the version has to be readable before the
    // first of them runs.
    SqliteStatement::exec(db,
                          "CREATE TABLE IF NOT EXISTS schema_migrations (version INTEGER PRIMARY KEY, "
                          "applied_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP)");
    int current = 0;
    {
        // A new database has no rows here, so MAX is NULL and COALESCE makes it 0, which lets
        // every script run. The block ends the statement's life before the scripts start; SQLite
        // can refuse to drop a table while a query on the same connection is still open.
        SqliteStatement query(db, "SELECT COALESCE(MAX(version), 0) FROM schema_migrations");
        if (query.step()) current = static_cast<int>(query.int64At(0));
    }
    for (const Migration& migration : all()) {
        // A database at version 3 skips 1 to 3 and runs 4 and 5.
        if (migration.version <= current) continue;
        // Takes the write lock at the start, so a busy database fails here, before any part of the
        // script has run.
        SqliteStatement::exec(db, "BEGIN IMMEDIATE");
        try {
            SqliteStatement::exec(db, migration.up);
            // Written inside the script's own transaction. SQLite rolls back table changes as well
            // as rows, so a script is never recorded without its effects or left half applied.
            SqliteStatement(db, "INSERT INTO schema_migrations (version) VALUES (?)")
                .bind(1, int64_t{migration.version})
                .run();
            SqliteStatement::exec(db, "COMMIT");
        } catch (...) {
            // Calls SQLite directly and ignores the result, so a failing rollback cannot replace
            // the error being passed on. SQLite may already have rolled back by itself, and
            // ROLLBACK then only reports that no transaction is open. Scripts committed earlier in
            // the loop stay applied.
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
        // Raised only after the commit, so the value returned counts finished scripts alone.
        current = migration.version;
    }
    return current;
}
