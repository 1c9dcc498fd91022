#include "server/storage/SqliteReader.h"

#include "server/storage/SqliteStatement.h"
#include "server/storage/SqliteTransaction.h"
#include "server/storage/StorageError.h"

namespace {

sqlite3_stmt* prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK)
        throw StorageError(std::string("sqlite prepare \"") + sql + "\": " + sqlite3_errmsg(db));
    return statement;
}

bool step(sqlite3_stmt* statement) {
    int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    return rc == SQLITE_DONE;
}

}  // namespace

SqliteReader::SqliteReader(const std::string& path) {
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) !=
        SQLITE_OK) {
        // A failed open can still leave a handle that needs closing; its message is copied first
        // because the connection owns it.
        std::string reason = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        throw StorageError("cannot open a reader on " + path + ": " + reason);
    }
    try {
        sqlite3_busy_timeout(db_, 5000);
        SqliteStatement::exec(db_, "PRAGMA query_only=ON; PRAGMA foreign_keys=ON");
        begin_ = prepare(db_, "BEGIN");
        commit_ = prepare(db_, "COMMIT");
    } catch (...) {
        sqlite3_finalize(begin_);
        sqlite3_close(db_);
        throw;
    }
    sqlite3_set_authorizer(db_, &SqliteReader::authorize, this);
    statements_ = std::make_unique<SqliteStatementCache>(db_);
}

SqliteReader::~SqliteReader() {
    // Cached statements go first: sqlite3_close refuses a connection that still has unfinalized
    // statements.
    statements_.reset();
    sqlite3_finalize(begin_);
    sqlite3_finalize(commit_);
    sqlite3_close(db_);
}

int SqliteReader::authorize(void* self, int action, const char*, const char*, const char*, const char*) {
    switch (action) {
        case SQLITE_SELECT:
        case SQLITE_READ:
        case SQLITE_FUNCTION:
        case SQLITE_RECURSIVE:
        case SQLITE_TRANSACTION:
            return SQLITE_OK;
        default:
            static_cast<SqliteReader*>(self)->writeTried_ = true;
            return SQLITE_DENY;
    }
}

bool SqliteReader::run(const std::function<void(StorageTransaction&)>& work) {
    writeTried_ = false;
    if (!step(begin_)) return false;
    SqliteStatementCache::Installed cache(statements_.get());
    try {
        SqliteTransaction transaction(db_);
        work(transaction);
    } catch (...) {
        finish();
        // After a refused write the exception may be just that refusal, so it is dropped here and
        // the caller sees false.
        if (writeTried_) return false;
        throw;
    }
    finish();
    return !writeTried_;
}

// Ends the read transaction; nothing was written, so there is nothing to keep or lose.
void SqliteReader::finish() {
    // Autocommit is back on if SQLite already ended the transaction. Otherwise a failed COMMIT
    // falls through to ROLLBACK, because the next BEGIN would fail inside an open transaction.
    if (!sqlite3_get_autocommit(db_) && !step(commit_))
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}
