#pragma once
// The SQLite schema as numbered migrations. Each migration's up section runs once, in order, in
// its own transaction, and its number is recorded in schema_migrations. Never edit a released
// migration: add the next number.
#include <sqlite3.h>

#include <string>
#include <vector>

struct Migration {
    int version;
    std::string up;
};

class SqliteMigrations {
  public:
    static const std::vector<Migration>& all();
    // Brings the database to the newest version; returns the version it reached.
    static int apply(sqlite3* db);
};
