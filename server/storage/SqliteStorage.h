#pragma once
// Storage on one SQLite file in WAL mode. One connection serves all threads, one transaction at a
// time (SQLite allows one writer anyway); the schema is migrated when the storage opens.
#include <sqlite3.h>

#include <memory>
#include <mutex>
#include <string>

#include "server/storage/Storage.h"

class SqliteStorage : public Storage {
  public:
    // Opens (creating if needed) the database at `path`; ":memory:" gives a private in-memory one.
    // Throws StorageError when it cannot be opened or migrated.
    explicit SqliteStorage(const std::string& path);
    ~SqliteStorage() override;

    void transact(const std::function<void(StorageTransaction&)>& work) override;
    int schemaVersion() const { return schemaVersion_; }

  private:
    sqlite3* db_ = nullptr;
    std::mutex mutex_;
    int schemaVersion_ = 0;
};
