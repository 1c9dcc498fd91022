#pragma once
// One prepared SQLite statement: bind by position (from 1), step, read columns (from 0). Every
// failure throws StorageError with SQLite's message. Taken from the connection's statement cache
// when one is installed on this thread (see SqliteStatementCache).
#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>

class SqliteStatementCache;

class SqliteStatement {
  public:
    SqliteStatement(sqlite3* db, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    SqliteStatement& bind(int index, int64_t value);
    SqliteStatement& bind(int index, double value);
    SqliteStatement& bind(int index, std::string_view value);

    // Advances to the next row; false when the statement is done.
    bool step();
    // Runs a statement that returns no rows.
    void run();

    int64_t int64At(int column) const;
    double doubleAt(int column) const;
    std::string textAt(int column) const;

    // Runs one or more statements without parameters (schema, pragmas, BEGIN/COMMIT).
    static void exec(sqlite3* db, const std::string& sql);

  private:
    [[noreturn]] void fail(const char* what) const;

    sqlite3* db_;
    SqliteStatementCache* cache_;
    sqlite3_stmt* stmt_ = nullptr;
};
