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
        // across a power loss, not only a process crash, before any reader or caller sees it.
        // Checkpoints run inside a commit: every 4000 pages (16 MiB of log) rather than every 1000
        // they hold up fewer batches. Savepoint journals stay in memory: in a file they cost a write
        // per page a work changes.
        SqliteStatement::exec(db_,
                              "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA foreign_keys=ON; "
                              "PRAGMA wal_autocheckpoint=4000; PRAGMA temp_store=MEMORY");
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
        std::unique_lock lock(callersMutex_);
        closing_ = true;
        callersLeft_.wait(lock, [this] { return callers_ == 0; });
    }
    {
        std::lock_guard lock(mutex_);
        stopWriter_ = true;
    }
    workArrived_.notify_all();
    writer_.join();
    closeDatabase();
}

void SqliteStorage::open(const std::string& path) {
    // SQLite's memory statistics take a global lock on every allocation, which the writer and
    // the readers would contend for; the server reads none of them. Only possible before SQLite's
    // first use in the process, so a later call changes nothing.
    static const int memoryStatisticsOff = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    (void)memoryStatisticsOff;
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
        std::lock_guard lock(callersMutex_);
        if (closing_) throw StorageError("storage is closing");
        ++callers_;
    }
    try {
        if (!tryReading(work)) runOnWriter(work);
    } catch (...) {
        leave();
        throw;
    }
    leave();
}

void SqliteStorage::leave() {
    std::lock_guard lock(callersMutex_);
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

// A caller that finds nothing queued and no batch running runs its work itself, on the writer's
// connection: one client at a time then pays no hand-over to the writer thread and back, each a
// wake-up of a sleeping thread. Otherwise its work queues for the writer thread, which a caller
// wakes only when that thread waits idle; while a batch runs, works queue for the next one.
void SqliteStorage::runOnWriter(const TransactionWork& work) {
    SqliteJob job(work);
    bool runHere = false;
    bool wake = false;
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(&job);
        if (!batchRunning_ && queue_.size() == 1) {
            queue_.pop_front();
            batchRunning_ = true;
            runHere = true;
        } else if (writerIdle_) {
            writerIdle_ = false;
            wake = true;
        }
    }
    if (runHere) {
        runOwnBatch(job);
    } else {
        if (wake) workArrived_.notify_one();
        job.waitUntilReleased();
    }
    if (job.error) std::rethrow_exception(job.error);
}

void SqliteStorage::runOwnBatch(SqliteJob& job) {
    {
        InsideWork inside;
        SqliteStatementCache::Installed statements(statements_.get());  // the writer's, on this thread
        std::vector<SqliteJob*> own{&job};
        runBatch(own);
    }
    bool more = false;
    {
        std::lock_guard lock(mutex_);
        batchRunning_ = false;
        more = !queue_.empty();
        writerIdle_ = false;
    }
    if (more) workArrived_.notify_one();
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
        runBatch(running_);
        releaseAll(batch_);
        std::lock_guard lock(mutex_);
        batchRunning_ = false;
    }
    SqliteStatementCache::install(nullptr);
}

// Waits for work while no caller runs a batch and takes what is queued; false once the storage
// closes with nothing left to run.
bool SqliteStorage::takeBatch(std::vector<SqliteJob*>& batch) {
    batch.clear();
    std::unique_lock lock(mutex_);
    // Marked idle again after every wake-up that finds a caller's batch still running, so the
    // caller that ends it wakes the writer for the works queued meanwhile.
    while (!((!queue_.empty() && !batchRunning_) || (stopWriter_ && queue_.empty()))) {
        writerIdle_ = true;
        workArrived_.wait(lock);
    }
    writerIdle_ = false;
    while (!queue_.empty() && batch.size() < kMaxBatch) {
        batch.push_back(queue_.front());
        queue_.pop_front();
    }
    batchRunning_ = !batch.empty();
    return !batch.empty();
}

// Waking a sleeping thread costs the waker an interrupt to another processor, dear on a virtual
// machine, so the writer wakes only the first few callers and each job j beyond them is released
// by the caller of job (j - kDirectReleases) / 2 once that one is awake: the wake-ups spread over
// the callers' threads in a few rounds.
void SqliteStorage::releaseAll(const std::vector<SqliteJob*>& jobs) {
    const size_t count = jobs.size();
    const size_t direct = std::min(count, kDirectReleases);
    for (size_t i = 0; i < count; ++i) {
        const size_t first = 2 * i + kDirectReleases;
        jobs[i]->handOn(first < count ? jobs[first] : nullptr, first + 1 < count ? jobs[first + 1] : nullptr);
    }
    for (size_t i = 0; i < direct; ++i) jobs[i]->release();
}

// Gives every job its outcome. A failure that undoes the whole transaction (SQLite does so for a full
// disk or an I/O error) takes the jobs before it down too: the failing job keeps its error, and the
// others, which did nothing wrong, run again in a fresh transaction.
void SqliteStorage::runBatch(std::vector<SqliteJob*>& jobs) {
    while (!jobs.empty() && runInOneTransaction(jobs))
        std::erase_if(jobs, [](const SqliteJob* job) { return job->error != nullptr; });
}

// True when the transaction was lost part-way and the jobs without an error must run again.
bool SqliteStorage::runInOneTransaction(const std::vector<SqliteJob*>& jobs) {
    try {
        runControl(db_, control_.begin);
    } catch (const StorageError&) {
        for (SqliteJob* job : jobs) job->error = std::current_exception();
        return false;
    }
    for (SqliteJob* job : jobs) {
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
bool SqliteStorage::runInSavepoint(SqliteJob& job) {
    try {
        runControl(db_, control_.savepoint);
        SqliteTransaction transaction(db_);
        job.work().run(transaction);
        runControl(db_, control_.release);
        return true;
    } catch (...) {
        job.error = std::current_exception();
    }
    if (sqlite3_get_autocommit(db_)) return false;
    return runControlQuietly(db_, control_.rollbackToSavepoint) && runControlQuietly(db_, control_.release);
}

void SqliteStorage::commitOrFail(const std::vector<SqliteJob*>& jobs) {
    try {
        runControl(db_, control_.commit);
        return;
    } catch (const StorageError& failure) {
        ServerLog::error(std::string("commit failed, ") + std::to_string(jobs.size()) +
                         " transactions undone: " + failure.what());
        if (!sqlite3_get_autocommit(db_)) runControlQuietly(db_, control_.rollback);
        for (SqliteJob* job : jobs) {
            if (!job->error) job->error = std::current_exception();
        }
    }
}
