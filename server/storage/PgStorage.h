#pragma once
// Storage on a PostgreSQL database that several server processes may share. Each transaction
// takes a connection of its own from a bounded pool; statements run at READ COMMITTED, and every
// operation whose outcome must hold across processes is one atomic statement (see PgTransaction).
// A transaction that meets a serialization failure or a deadlock is run again, a few times; one
// that meets a broken connection is run again once on a fresh connection.
#include <memory>
#include <string>

#include "server/storage/PgConnectionPool.h"
#include "server/storage/Storage.h"

class PgStorage : public Storage {
  public:
    static constexpr size_t kDefaultConnections = 8;
    static constexpr int kMaxAttempts = 5;

    // Connects to `connectionUrl` (a libpq URL, "postgresql://...") and migrates the schema. Throws
    // StorageError when the database cannot be reached or migrated.
    explicit PgStorage(const std::string& connectionUrl, size_t connections = kDefaultConnections);

    void runTransaction(const TransactionWork& work) override;
    int schemaVersion() const { return schemaVersion_; }

  private:
    // One try: true when committed, false when the work should run again.
    bool attempt(const std::function<void(StorageTransaction&)>& work, int number);

    PgConnectionPool pool_;
    int schemaVersion_ = 0;
};
