#pragma once
// Makes the SQLite writer's commits durable. The writer commits with synchronous=NORMAL (the log is
// written, not flushed: with FULL, SQLite also pads every commit's last frames out to a whole sector,
// a third more log to write) and then flushes the write-ahead log once for the whole batch with
// fdatasync before any of its callers is told.
//
// Between a commit and its flush, a work that only reads, on a reader connection, may see the new
// changes; it must not answer with something a power loss could take back. Commits are numbered, and
// such a work waits (waitForCommitted) until every commit numbered before it ended is on disk.
//
// A flush that fails leaves the log failed: the batch's callers, and every later one, get a
// StorageError, since the kernel may have dropped what it could not write. The server must be
// restarted; the database then holds what reached the disk.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

class SqliteLogFlush {
  public:
    using SyncFile = std::function<int(int fd)>;  // 0, or -1 with errno, as fdatasync

    // Opens the log file at `walPath` and flushes it and its folder, so the file itself survives; an
    // empty path is a database without a file, whose commits need no flush. Throws StorageError.
    SqliteLogFlush(const std::string& walPath, SyncFile syncFile);
    ~SqliteLogFlush();
    SqliteLogFlush(const SqliteLogFlush&) = delete;
    SqliteLogFlush& operator=(const SqliteLogFlush&) = delete;

    // The writer's side: number the commit about to run (before COMMIT), then flush everything
    // committed so far. flush() returns false once failed.
    void beginCommit();
    bool flush();

    // Waits until every commit numbered so far is on disk; throws StorageError once failed.
    void waitForCommitted();
    // Throws StorageError once a flush has failed.
    void requireHealthy() const;

  private:
    SyncFile syncFile_;
    std::string walPath_;
    int fd_ = -1;

    mutable std::mutex mutex_;
    std::condition_variable flushed_;
    uint64_t numbered_ = 0;  // the last commit numbered
    uint64_t synced_ = 0;    // the last commit on disk
    bool failed_ = false;
};
