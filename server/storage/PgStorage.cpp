#include "server/storage/PgStorage.h"

#include <chrono>
#include <pqxx/except>
#include <pqxx/transaction>
#include <thread>

#include "server/core/ServerLog.h"
#include "server/storage/PgMigrations.h"
#include "server/storage/PgTransaction.h"
#include "server/storage/StorageError.h"

PgStorage::PgStorage(const std::string& connectionUrl, size_t connections)
    : pool_(connectionUrl, connections) {
    std::unique_ptr<pqxx::connection> connection = pool_.open();
    try {
        schemaVersion_ = PgMigrations::apply(*connection);
    } catch (const std::exception& failure) {
        throw StorageError(std::string("cannot migrate the PostgreSQL schema: ") + failure.what());
    }
}

namespace {

// The storage whose work this thread is running, if any.
thread_local const PgStorage* runningWorkOf = nullptr;

class RunningWork {
  public:
    explicit RunningWork(const PgStorage* storage) : previous_(runningWorkOf) { runningWorkOf = storage; }
    ~RunningWork() { runningWorkOf = previous_; }

  private:
    const PgStorage* previous_;
};

}  // namespace

void PgStorage::runTransaction(const TransactionWork& work) {
    // An inner transaction would be neither part of the outer one nor all-or-nothing with it, and
    // with a full pool it would wait for itself.
    if (runningWorkOf == this)
        throw StorageError("nested transaction refused: a transaction's work may not start another");
    for (int number = 1;; ++number) {
        if (attempt(work.run, number)) return;
        // Let the transaction that won the conflict finish before trying again.
        std::this_thread::sleep_for(std::chrono::milliseconds(2 * number * number));
    }
}

bool PgStorage::attempt(const std::function<void(StorageTransaction&)>& work, int number) {
    std::unique_ptr<pqxx::connection> connection = pool_.acquire();
    try {
        pqxx::work tx(*connection);
        PgTransaction operations(tx);
        {
            RunningWork running(this);
            work(operations);
        }
        tx.commit();
        pool_.release(std::move(connection), false);
        return true;
    } catch (const pqxx::in_doubt_error& failure) {
        // The commit may or may not have landed: running the work again could apply it twice.
        pool_.release(std::move(connection), true);
        throw StorageError(std::string("PostgreSQL commit outcome unknown: ") + failure.what());
    } catch (const pqxx::transaction_rollback& failure) {
        pool_.release(std::move(connection), false);
        if (number >= kMaxAttempts)
            throw StorageError(std::string("PostgreSQL conflict persists: ") + failure.what());
        ServerLog::info(std::string("PostgreSQL conflict, running the transaction again: ") + failure.what());
        return false;
    } catch (const pqxx::broken_connection& failure) {
        pool_.release(std::move(connection), true);
        if (number >= 2) throw StorageError(std::string("PostgreSQL connection lost: ") + failure.what());
        ServerLog::warning(std::string("PostgreSQL connection lost, reconnecting: ") + failure.what());
        return false;
    } catch (const pqxx::failure& failure) {
        const bool broken = !connection->is_open();
        pool_.release(std::move(connection), broken);
        throw StorageError(std::string("PostgreSQL: ") + failure.what());
    } catch (...) {
        pool_.release(std::move(connection), false);
        throw;
    }
}
