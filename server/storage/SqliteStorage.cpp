#include "server/storage/SqliteStorage.h"

#include "server/storage/SqliteMigrations.h"
#include "server/storage/SqliteStatement.h"
#include "server/storage/SqliteTransaction.h"
#include "server/storage/StorageError.h"

SqliteStorage::SqliteStorage(const std::string& path) {
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        std::string reason = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        db_ = nullptr;
        throw StorageError("cannot open " + path + ": " + reason);
    }
    try {
        sqlite3_busy_timeout(db_, 5000);
        // WAL keeps readers off the writer's back; synchronous FULL makes every commit durable even
        // across a power loss, not only a process crash.
        SqliteStatement::exec(db_,
                              "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA foreign_keys=ON");
        schemaVersion_ = SqliteMigrations::apply(db_);
    } catch (...) {
        sqlite3_close(db_);
        db_ = nullptr;
        throw;
    }
}

SqliteStorage::~SqliteStorage() {
    sqlite3_close(db_);
}

void SqliteStorage::transact(const std::function<void(StorageTransaction&)>& work) {
    std::lock_guard lock(mutex_);
    SqliteStatement::exec(db_, "BEGIN IMMEDIATE");
    try {
        SqliteTransaction transaction(db_);
        work(transaction);
        SqliteStatement::exec(db_, "COMMIT");
    } catch (...) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}
