#pragma once
// A bounded set of PostgreSQL connections: one per transaction in flight, opened on demand up to
// `capacity`; a caller beyond that waits for one to come back. A connection returned as broken is
// dropped, and the next caller opens a fresh one.
#include <condition_variable>
#include <memory>
#include <mutex>
#include <pqxx/connection>
#include <string>
#include <vector>

class PgConnectionPool {
  public:
    PgConnectionPool(std::string connectionUrl, size_t capacity);

    // A connection for the caller alone until release(). Throws StorageError when none can be opened.
    std::unique_ptr<pqxx::connection> acquire();
    // Gives the connection back; a broken one (or one that lost its link) is closed instead.
    void release(std::unique_ptr<pqxx::connection> connection, bool broken);
    // Opens one connection outside the pool's count (the schema migration at start-up).
    std::unique_ptr<pqxx::connection> open() const;

  private:
    std::string url_;
    size_t capacity_;
    std::mutex mutex_;
    std::condition_variable returned_;
    std::vector<std::unique_ptr<pqxx::connection>> idle_;
    size_t lent_ = 0;
};
