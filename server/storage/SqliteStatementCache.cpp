/*
 * Lends prepared statements by SQL text; idle_ holds only those not lent out. take() removes one
 * or prepares a new one, and giveBack() resets it, then keeps it or finalizes it at a limit. The
 * installed pointer is per thread, and forConnection() returns it only for the matching
 * connection.
 */
#include "server/storage/SqliteStatementCache.h"

namespace {

thread_local SqliteStatementCache* installedCache = nullptr;

}  // namespace

SqliteStatementCache::~SqliteStatementCache() {
    clear();
}

void SqliteStatementCache::install(SqliteStatementCache* cache) {
    installedCache = cache;
}

SqliteStatementCache* SqliteStatementCache::installed() {
    return installedCache;
}

SqliteStatementCache* SqliteStatementCache::forConnection(sqlite3* db) {
    return installedCache && installedCache->db_ == db ? installedCache : nullptr;
}

sqlite3_stmt* SqliteStatementCache::take(std::string_view sql) {
    auto found = idle_.find(sql);
    // A list emptied by earlier takes keeps its key, so a known text can still need a fresh
    // statement; two holders never share one.
    if (found != idle_.end() && !found->second.empty()) {
        sqlite3_stmt* statement = found->second.back();
        found->second.pop_back();
        return statement;
    }
    sqlite3_stmt* statement = nullptr;
    // With 256 texts kept, a new one would be finalized on return, so it is prepared without the
    // hint of long use.
    const unsigned flags = idle_.size() < kMaxTexts ? SQLITE_PREPARE_PERSISTENT : 0;
    if (sqlite3_prepare_v3(db_, sql.data(), static_cast<int>(sql.size()), flags, &statement, nullptr) !=
        SQLITE_OK) {
        sqlite3_finalize(statement);
        return nullptr;
    }
    return statement;
}

void SqliteStatementCache::giveBack(sqlite3_stmt* statement) {
    if (!statement) return;
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    std::string_view sql = sqlite3_sql(statement);
    auto found = idle_.find(sql);
    if (found == idle_.end()) {
        if (idle_.size() >= kMaxTexts) {
            sqlite3_finalize(statement);
            return;
        }
        // The key is a copy because sql points into memory the statement owns.
        found = idle_.emplace(std::string(sql), std::vector<sqlite3_stmt*>{}).first;
    }
    // A text whose statement reads back differently (a trailing tail) never hits, so it must not pile up.
    if (found->second.size() >= kMaxIdlePerText) {
        sqlite3_finalize(statement);
        return;
    }
    found->second.push_back(statement);
}

void SqliteStatementCache::clear() {
    // Reaches idle statements only; lent ones stay with their holders.
    for (auto& [text, statements] : idle_) {
        for (sqlite3_stmt* statement : statements) sqlite3_finalize(statement);
    }
    idle_.clear();
}
