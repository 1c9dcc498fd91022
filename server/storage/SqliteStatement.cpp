/*
 * Wraps one sqlite3_stmt and turns SQLite's error codes into exceptions. The constructor looks up
 * the thread's cache for its connection once, and that choice decides both where the statement
 * comes from and where the destructor returns it. Values are bound before the first step(), and
 * columns are read only after step() has returned true.
 */
#include "server/storage/SqliteStatement.h"

#include "server/storage/SqliteStatementCache.h"
#include "server/storage/StorageError.h"

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql)
    : db_(db), cache_(SqliteStatementCache::forConnection(db)) {
    if (cache_) {
        stmt_ = cache_->take(sql);
        if (!stmt_) fail("prepare");
    } else if (sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr) !=
               SQLITE_OK) {
        sqlite3_finalize(stmt_);
        fail("prepare");
    }
}

SqliteStatement::~SqliteStatement() {
    // Uses the cache found at construction, whichever is installed by now, so that cache has to
    // outlive this object.
    if (cache_)
        cache_->giveBack(stmt_);
    else
        sqlite3_finalize(stmt_);
}

SqliteStatement& SqliteStatement::bind(int index, int64_t value) {
    if (sqlite3_bind_int64(stmt_, index, value) != SQLITE_OK) fail("bind");
    return *this;
}

SqliteStatement& SqliteStatement::bind(int index, double value) {
    if (sqlite3_bind_double(stmt_, index, value) != SQLITE_OK) fail("bind");
    return *this;
}

SqliteStatement& SqliteStatement::bind(int index, std::string_view value) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's buffer may be gone before
    // step().
    if (sqlite3_bind_text(stmt_, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT) !=
        SQLITE_OK)
        fail("bind");
    return *this;
}

bool SqliteStatement::step() {
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    fail("step");
}

void SqliteStatement::run() {
    while (step()) {
    }
}

int64_t SqliteStatement::int64At(int column) const {
    return sqlite3_column_int64(stmt_, column);
}

double SqliteStatement::doubleAt(int column) const {
    return sqlite3_column_double(stmt_, column);
}

std::string SqliteStatement::textAt(int column) const {
    const unsigned char* text = sqlite3_column_text(stmt_, column);
    // Asked for after the text, since fetching the text may convert the value and change its
    // length. Embedded zero bytes survive, and NULL becomes an empty string.
    int size = sqlite3_column_bytes(stmt_, column);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(size)) : std::string();
}

void SqliteStatement::exec(sqlite3* db, const std::string& sql) {
    char* message = nullptr;
    // Execution stops at the first failing statement; those before it have already run.
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        std::string reason = message ? message : "unknown error";
        sqlite3_free(message);
        throw StorageError("sqlite exec: " + reason);
    }
}

void SqliteStatement::fail(const char* what) const {
    throw StorageError(std::string("sqlite ") + what + ": " + sqlite3_errmsg(db_));
}
