#pragma once
// Storage on one SQLite file in WAL mode with synchronous=FULL, so a committed transaction survives a
// crash or a power loss. One connection serves every caller with group commit: callers hand their
// work to the writer thread, which runs every waiting work, each inside a savepoint of its own,
// commits the batch once and only then tells each caller its outcome. Works that arrive meanwhile
// make the next batch; the writer does not wait for more to come, since an idle writer costs more
// than a commit shared by fewer works. A caller that finds nothing queued and no batch running runs
// its work itself on the connection, which spares a lone caller two thread hand-overs. A work that
// throws is rolled back to its savepoint alone; the others of its batch still commit. The schema is
// migrated when the storage opens.
//
// A work runs first on a reader connection beside the writer (WAL lets readers see the last commit
// while the writer works); one that only reads is done there without waiting for a commit. One that
// tries to write is stopped at its first write and handed to the writer; the kind of work (the
// caller's callable type) is remembered, and later works of a kind that wrote go to the writer at once. A
// private in-memory database (":memory:") has no readers.
//
// Nested use is refused: a work that starts a transaction itself gets a StorageError (its own transaction
// is still open, so an inner one could be neither separate nor all-or-nothing).
#include <sqlite3.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <typeindex>
#include <unordered_set>
#include <vector>

#include "server/storage/SqliteJob.h"
#include "server/storage/SqliteReader.h"
#include "server/storage/SqliteStatementCache.h"
#include "server/storage/Storage.h"

class SqliteStorage : public Storage {
  public:
    // The most works one commit carries; more waiting works go into the next batch.
    static constexpr size_t kMaxBatch = 128;
    // Callers the writer releases itself after a batch; they release the others (see releaseAll).
    static constexpr size_t kDirectReleases = 4;
    // Reader connections opened at most; callers beyond them go to the writer.
    static constexpr size_t kMaxReaders = 64;

    // Opens (creating if needed) the database at `path`; ":memory:" gives a private in-memory one.
    // Throws StorageError when it cannot be opened, migrated or written (a read-only file).
    explicit SqliteStorage(const std::string& path);
    // Runs the works already handed in to their end, then closes; transact() calls that arrive
    // while it closes throw StorageError.
    ~SqliteStorage() override;
    SqliteStorage(const SqliteStorage&) = delete;
    SqliteStorage& operator=(const SqliteStorage&) = delete;

    // Returns once the work's changes are committed and durable; throws what the work threw (its
    // changes then undone) or a StorageError when the commit failed (nothing of it kept).
    void runTransaction(const TransactionWork& work) override;
    int schemaVersion() const { return schemaVersion_; }
    // Works handed to the writer and not yet taken into a batch (monitoring, tests).
    size_t waitingWrites();

  private:
    // The statements that frame every batch, prepared once.
    struct ControlStatements {
        sqlite3_stmt* begin = nullptr;
        sqlite3_stmt* commit = nullptr;
        sqlite3_stmt* rollback = nullptr;
        sqlite3_stmt* savepoint = nullptr;
        sqlite3_stmt* release = nullptr;
        sqlite3_stmt* rollbackToSavepoint = nullptr;
    };

    void open(const std::string& path);
    // True when `work` only read and is done; false when it must run on the writer.
    bool tryReading(const TransactionWork& work);
    // A reader for a work of `kind`; nullptr when there is none or that kind writes.
    std::unique_ptr<SqliteReader> takeReader(std::type_index kind);
    void giveBackReader(std::unique_ptr<SqliteReader> reader, std::type_index kind, bool wrote);
    void runOnWriter(const TransactionWork& work);
    void runOwnBatch(SqliteJob& job);
    void leave();
    void requireWritable(const std::string& path);
    void prepareControlStatements();
    void closeDatabase();

    void writerLoop();
    bool takeBatch(std::vector<SqliteJob*>& batch);
    static void releaseAll(const std::vector<SqliteJob*>& jobs);
    void runBatch(std::vector<SqliteJob*>& jobs);
    bool runInOneTransaction(const std::vector<SqliteJob*>& jobs);
    bool runInSavepoint(SqliteJob& job);
    void commitOrFail(const std::vector<SqliteJob*>& jobs);

    sqlite3* db_ = nullptr;
    ControlStatements control_;
    std::unique_ptr<SqliteStatementCache> statements_;  // the writer's
    int schemaVersion_ = 0;
    std::string readerPath_;  // empty: no readers

    std::mutex readersMutex_;
    std::vector<std::unique_ptr<SqliteReader>> idleReaders_;
    size_t openReaders_ = 0;
    std::unordered_set<std::type_index> writingKinds_;  // callable types whose works wrote

    std::mutex callersMutex_;
    std::condition_variable callersLeft_;  // the destructor waits for callers to return
    size_t callers_ = 0;
    bool closing_ = false;  // transact() refuses new calls

    std::mutex mutex_;
    std::condition_variable workArrived_;  // the writer waits for jobs or for closing
    std::deque<SqliteJob*> queue_;
    bool writerIdle_ = false;          // the writer thread waits for work
    bool batchRunning_ = false;        // the writer thread or a caller runs a batch on the connection
    bool stopWriter_ = false;          // no caller is left: the writer ends
    std::vector<SqliteJob*> batch_;    // the writer's: the jobs it took, reused between batches
    std::vector<SqliteJob*> running_;  // the writer's: those of them still to run
    std::thread writer_;
    std::thread::id writerId_;
};
