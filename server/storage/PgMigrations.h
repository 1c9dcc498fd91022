#pragma once
// The PostgreSQL schema as numbered migrations, the same numbers as the SQLite schema. Pending
// migrations run in one transaction under an advisory lock, so several server processes starting at
// once migrate the database once. Never edit a released migration: add the next number.
#include <pqxx/connection>
#include <string>
#include <vector>

#include "server/storage/SqliteMigrations.h"

class PgMigrations {
  public:
    static const std::vector<Migration>& all();
    // Brings the database to the newest version; returns the version it reached. Throws the
    // library's error when a statement fails (nothing is then applied).
    static int apply(pqxx::connection& connection);
};
