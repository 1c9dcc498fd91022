#include "server/storage/SqliteStorage.h"

#include <pthread.h>

#include <algorithm>
#include <chrono>
#include <exception>

#include "server/core/ServerLog.h"
#include "server/storage/SqliteMigrations.h"
#include "server/storage/SqliteStatement.h"
#include "server/storage/SqliteStatementCache.h"
#include "server/storage/SqliteTransaction.h"
#include "server/storage/StorageError.h"

// One caller's work waiting for the writer. It lives on the caller's stack; the writer fills in the
// outcome and sets `done` under the storage's mutex.
struct SqliteStorage::Job {
    explicit Job(const TransactionWork& w) : work(&w) {}

    const TransactionWork* work;
    std::exception_ptr error;
    bool done = false;
    std::condition_variable finished;
};

namespace {

sqlite3_stmt* prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK)
        throw StorageError(std::string("sqlite prepare \"") + sql + "\": " + sqlite3_errmsg(db));
    return statement;
}

// Runs one of the control statements and leaves it ready for the next run.
void runControl(sqlite3* db, sqlite3_stmt* statement) {
    int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    if (rc != SQLITE_DONE)
        throw StorageError(std::string("sqlite \"") + sqlite3_sql(statement) + "\": " + sqlite3_errmsg(db));
}

bool runControlQuietly(sqlite3* db, sqlite3_stmt* statement) {
    try {
        runControl(db, statement);
        return true;
    } catch (const StorageError&) {
        return false;
    }
}

}  // namespace

SqliteStorage::SqliteStorage(const std::string& path) {
    open(path);
    try {
        sqlite3_busy_timeout(db_, 5000);
        // WAL keeps readers off the writer's back; synchronous FULL makes every commit durable even
        // across a power loss, not only a process crash. Checkpoints run inside a commit: every 4000
        // pages (16 MiB of log) rather than every 1000 they hold up fewer batches.
        SqliteStatement::exec(db_,
                              "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA foreign_keys=ON; "
                              "PRAGMA wal_autocheckpoint=4000");
        schemaVersion_ = SqliteMigrations::apply(db_);
        requireWritable(path);
        prepareControlStatements();
        statements_ = std::make_unique<SqliteStatementCache>(db_);
        if (path != ":memory:" && !path.empty()) readerPath_ = path;
    } catch (...) {
        closeDatabase();
        throw;
    }
    writer_ = std::thread([this] { writerLoop(); });
    writerId_ = writer_.get_id();
}

SqliteStorage::~SqliteStorage() {
    // Refuse new calls, let the ones in flight finish (on readers or the writer), then stop the writer.
    {
        std::unique_lock lock(mutex_);
        closing_ = true;
        callersLeft_.wait(lock, [this] { return callers_ == 0; });
        stopWriter_ = true;
    }
    workArrived_.notify_all();
    writer_.join();
    closeDatabase();
}

void SqliteStorage::open(const std::string& path) {
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        std::string reason = db_ ? sqlite3_errmsg(db_) : "out of memory";
        closeDatabase();
        throw StorageError("cannot open " + path + ": " + reason);
    }
}

void SqliteStorage::requireWritable(const std::string& path) {
    // SQLite opens a file it may not write read-only without a word, and every save would then
    // fail; taking the write lock also proves the journal files beside it can be made.
    if (sqlite3_db_readonly(db_, "main") == 1)
        throw StorageError("the database " + path + " cannot be written (read-only file or file system)");
    try {
        SqliteStatement::exec(db_, "BEGIN IMMEDIATE; ROLLBACK");
    } catch (const StorageError& failure) {
        throw StorageError("the database " + path + " cannot be written: " + failure.what());
    }
}

void SqliteStorage::prepareControlStatements() {
    control_.begin = prepare(db_, "BEGIN IMMEDIATE");
    control_.commit = prepare(db_, "COMMIT");
    control_.rollback = prepare(db_, "ROLLBACK");
    control_.savepoint = prepare(db_, "SAVEPOINT work");
    control_.release = prepare(db_, "RELEASE work");
    control_.rollbackToSavepoint = prepare(db_, "ROLLBACK TO work");
}

void SqliteStorage::closeDatabase() {
    for (sqlite3_stmt* statement : {control_.begin, control_.commit, control_.rollback, control_.savepoint,
                                    control_.release, control_.rollbackToSavepoint})
        sqlite3_finalize(statement);
    control_ = {};
    idleReaders_.clear();
    statements_.reset();
    sqlite3_close(db_);
    db_ = nullptr;
}

namespace {

// Set while a work runs on this thread, so a work that starts another transaction is refused.
thread_local bool insideWork = false;

class InsideWork {
  public:
    InsideWork() { insideWork = true; }
    ~InsideWork() { insideWork = false; }
};

}  // namespace

void SqliteStorage::runTransaction(const TransactionWork& work) {
    if (insideWork || std::this_thread::get_id() == writerId_)
        throw StorageError("nested transaction refused: a transaction's work may not start another");
    {
        std::lock_guard lock(mutex_);
        if (closing_) throw StorageError("storage is closing");
        ++callers_;
    }
    try {
        if (!tryReading(work)) runOnWriter(work);
    } catch (...) {
        std::lock_guard lock(mutex_);
        if (--callers_ == 0 && closing_) callersLeft_.notify_all();
        throw;
    }
    std::lock_guard lock(mutex_);
    if (--callers_ == 0 && closing_) callersLeft_.notify_all();
}

bool SqliteStorage::tryReading(const TransactionWork& work) {
    const std::type_index kind = work.kind;
    std::unique_ptr<SqliteReader> reader = takeReader(kind);
    if (!reader) return false;
    bool done = false;
    try {
        InsideWork inside;
        done = reader->run(work.run);
    } catch (...) {
        giveBackReader(std::move(reader), kind, false);
        throw;
    }
    giveBackReader(std::move(reader), kind, !done);
    return done;
}

std::unique_ptr<SqliteReader> SqliteStorage::takeReader(std::type_index kind) {
    std::unique_lock lock(readersMutex_);
    if (readerPath_.empty() || writingKinds_.count(kind)) return nullptr;
    if (!idleReaders_.empty()) {
        std::unique_ptr<SqliteReader> reader = std::move(idleReaders_.back());
        idleReaders_.pop_back();
        return reader;
    }
    if (openReaders_ >= kMaxReaders) return nullptr;
    ++openReaders_;
    lock.unlock();
    try {
        return std::make_unique<SqliteReader>(readerPath_);
    } catch (const StorageError& failure) {
        ServerLog::warning(std::string("no reader connection, the writer serves instead: ") + failure.what());
        lock.lock();
        --openReaders_;
        return nullptr;
    }
}

void SqliteStorage::giveBackReader(std::unique_ptr<SqliteReader> reader, std::type_index kind, bool wrote) {
    std::lock_guard lock(readersMutex_);
    idleReaders_.push_back(std::move(reader));
    if (wrote) writingKinds_.insert(kind);
}

void SqliteStorage::runOnWriter(const TransactionWork& work) {
    Job job(work);
    std::unique_lock lock(mutex_);
    queue_.push_back(&job);
    lock.unlock();
    workArrived_.notify_one();
    lock.lock();
    job.finished.wait(lock, [&job] { return job.done; });
    lock.unlock();
    if (job.error) std::rethrow_exception(job.error);
}

size_t SqliteStorage::waitingWrites() {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

void SqliteStorage::writerLoop() {
    pthread_setname_np(pthread_self(), "sqlite-writer");
    SqliteStatementCache::install(statements_.get());
    while (takeBatch(batch_)) {
        running_.assign(batch_.begin(), batch_.end());
        const auto started = std::chrono::steady_clock::now();
        runBatch(running_);
        lastBatchTime_ = std::chrono::steady_clock::now() - started;
        finishBatch(batch_);
    }
    SqliteStatementCache::install(nullptr);
}

// Waits for work; false once the storage closes with nothing left to run.
bool SqliteStorage::takeBatch(std::vector<Job*>& batch) {
    batch.clear();
    std::unique_lock lock(mutex_);
    workArrived_.wait(lock, [this] { return !queue_.empty() || stopWriter_; });
    gatherReturningCallers(lock);
    while (!queue_.empty() && batch.size() < kMaxBatch) {
        batch.push_back(queue_.front());
        queue_.pop_front();
    }
    return !batch.empty();
}

// Callers released by the last commit usually come back with their next work within a round trip,
// while the ones that queued during that commit are already here. Taking only those splits the
// callers into two groups that take turns, each paying for two commits. Waiting a moment (at most
// half the last batch's time) for the returning callers keeps them in one batch; when a caller has
// left, the wait ends at its limit once and the next expectation drops to those who came.
void SqliteStorage::gatherReturningCallers(std::unique_lock<std::mutex>& lock) {
    const size_t expected = std::min(kMaxBatch, expectedCallers_);
    if (expected > 1 && queue_.size() < expected && !stopWriter_) {
        const auto limit = std::min<std::chrono::steady_clock::duration>(kMaxGatherWait, lastBatchTime_ / 2);
        workArrived_.wait_for(lock, limit, [&] { return queue_.size() >= expected || stopWriter_; });
    }
}

void SqliteStorage::finishBatch(const std::vector<Job*>& batch) {
    std::lock_guard lock(mutex_);
    // Those of this batch, likely to come back, and those that queued meanwhile.
    expectedCallers_ = batch.size() + queue_.size();
    for (Job* job : batch) {
        job->done = true;
        job->finished.notify_one();
    }
}

// Gives every job its outcome. A failure that undoes the whole transaction (SQLite does so for a full
// disk or an I/O error) takes the jobs before it down too: the failing job keeps its error, and the
// others, which did nothing wrong, run again in a fresh transaction.
void SqliteStorage::runBatch(std::vector<Job*>& jobs) {
    while (!jobs.empty() && runInOneTransaction(jobs))
        std::erase_if(jobs, [](const Job* job) { return job->error != nullptr; });
}

// True when the transaction was lost part-way and the jobs without an error must run again.
bool SqliteStorage::runInOneTransaction(const std::vector<Job*>& jobs) {
    try {
        runControl(db_, control_.begin);
    } catch (const StorageError&) {
        for (Job* job : jobs) job->error = std::current_exception();
        return false;
    }
    for (Job* job : jobs) {
        if (!runInSavepoint(*job)) {
            if (!sqlite3_get_autocommit(db_)) runControlQuietly(db_, control_.rollback);
            return true;
        }
    }
    commitOrFail(jobs);
    return false;
}

// Runs one job inside its savepoint. A job that throws is rolled back to the savepoint and keeps its
// exception; false when that was impossible because the whole transaction is gone.
bool SqliteStorage::runInSavepoint(Job& job) {
    try {
        runControl(db_, control_.savepoint);
        SqliteTransaction transaction(db_);
        job.work->run(transaction);
        runControl(db_, control_.release);
        return true;
    } catch (...) {
        job.error = std::current_exception();
    }
    if (sqlite3_get_autocommit(db_)) return false;
    return runControlQuietly(db_, control_.rollbackToSavepoint) && runControlQuietly(db_, control_.release);
}

void SqliteStorage::commitOrFail(const std::vector<Job*>& jobs) {
    try {
        runControl(db_, control_.commit);
        return;
    } catch (const StorageError& failure) {
        ServerLog::error(std::string("commit failed, ") + std::to_string(jobs.size()) +
                         " transactions undone: " + failure.what());
        if (!sqlite3_get_autocommit(db_)) runControlQuietly(db_, control_.rollback);
        for (Job* job : jobs) {
            if (!job->error) job->error = std::current_exception();
        }
    }
}
