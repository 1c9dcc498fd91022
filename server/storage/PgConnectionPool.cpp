/*
 * Lends out connections while keeping lent_ plus idle_.size() within capacity_, both guarded by
 * mutex_. acquire() reserves a place, then reuses an idle connection or opens one; release() frees
 * the place and wakes one waiter. Each successful acquire() needs exactly one release(), even for
 * a broken connection, or its place is lost for good.
 */
#include "server/storage/PgConnectionPool.h"

#include <cctype>
#include <pqxx/except>

#include "server/storage/PgStatements.h"
#include "server/storage/StorageError.h"

// A capacity of 0 becomes 1, since otherwise acquire() would wait forever.
PgConnectionPool::PgConnectionPool(std::string connectionUrl, size_t capacity)
    : url_(std::move(connectionUrl)), capacity_(capacity == 0 ? 1 : capacity) {}

std::unique_ptr<pqxx::connection> PgConnectionPool::open() const {
    try {
        auto connection = std::make_unique<pqxx::connection>(url_);
        pg_statements::prepareAll(*connection);
        return connection;
    } catch (const std::exception& failure) {
        // libpq's reason names the host and the cause, never the password; kept to one log line.
        std::string reason = failure.what();
        while (!reason.empty() && std::isspace(static_cast<unsigned char>(reason.back()))) reason.pop_back();
        for (char& c : reason) {
            if (c == '\n' || c == '\t') c = ' ';
        }
        throw StorageError("cannot connect to PostgreSQL: " + reason);
    }
}

std::unique_ptr<pqxx::connection> PgConnectionPool::acquire() {
    std::unique_ptr<pqxx::connection> connection;
    {
        std::unique_lock lock(mutex_);
        returned_.wait(lock, [this] { return !idle_.empty() || lent_ + idle_.size() < capacity_; });
        // The place is taken before the lock is dropped, so open() can run without blocking other
        // callers and the limit still holds.
        ++lent_;
        if (!idle_.empty()) {
            connection = std::move(idle_.back());
            idle_.pop_back();
        }
    }
    // An idle connection that has lost its link is replaced through open(), using the place
    // already taken.
    if (connection && connection->is_open()) return connection;
    try {
        return open();
    } catch (...) {
        std::lock_guard lock(mutex_);
        // Gives the reserved place back, or each failed attempt would shrink the pool until
        // callers waited forever.
        --lent_;
        returned_.notify_one();
        throw;
    }
}

void PgConnectionPool::release(std::unique_ptr<pqxx::connection> connection, bool broken) {
    if (broken || !connection || !connection->is_open()) connection.reset();
    std::lock_guard lock(mutex_);
    --lent_;
    if (connection) idle_.push_back(std::move(connection));
    returned_.notify_one();
}
